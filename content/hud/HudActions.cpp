#include "content/hud/HudActions.h"

#include <string>
#include <vector>

namespace mt::content {
namespace {

std::function<void()> NamedRoutine(const JsonNode& where, const std::string& name, const HudCalls& calls) {
  auto call = calls.Plain(name);
  if (!call) where.Fail("", "calls \"" + name + "\", which the scene's manager does not define");
  return call;
}

std::function<void()> RoutineWithArgument(const JsonNode& call, const HudCalls& calls) {
  const std::string name = call.String("call");
  switch (calls.ArgumentOf(name)) {
    case HudCalls::Argument::Number: return calls.WithNumber(name, call.Int("arg", -1000000, 1000000));
    case HudCalls::Argument::Name: return calls.WithName(name, call.String("arg"));
    case HudCalls::Argument::None: break;
  }
  if (call.Has("arg")) call.Fail("call", "is \"" + name + "\", which takes no argument");
  return NamedRoutine(call["call"], name, calls);
}

std::function<void()> OneCall(const JsonNode& call, const HudCalls& calls) {
  if (call.raw().is_string()) return NamedRoutine(call, call.raw().get<std::string>(), calls);
  if (call.raw().is_object()) return RoutineWithArgument(call, calls);
  call.Fail("", "must be a routine name or {\"call\": name, \"arg\": value}");
}

}  // namespace

std::function<void()> ButtonAction(const JsonNode& action, const HudCalls& calls) {
  std::vector<std::function<void()>> each;
  if (action.raw().is_array()) {
    for (std::size_t i = 0; i < action.raw().size(); ++i) each.push_back(OneCall(action.At(i), calls));
  } else {
    each.push_back(OneCall(action, calls));
  }
  if (each.size() == 1) return each.front();
  return [each] {
    for (const auto& call : each) call();
  };
}

std::function<void(bool)> ToggleAction(const JsonNode& action, const HudCalls& calls) {
  if (!action.raw().is_string()) action.Fail("", "must be a routine name");
  auto call = NamedRoutine(action, action.raw().get<std::string>(), calls);
  return [call](bool) { call(); };
}

std::function<void(float)> SliderAction(const JsonNode& action, const HudCalls& calls) {
  if (!action.raw().is_string()) action.Fail("", "must be a routine name");
  const std::string name = action.raw().get<std::string>();
  auto call = calls.Volume(name);
  if (!call) action.Fail("", "is \"" + name + "\", not a volume routine (" + calls.VolumeRoutines() + ")");
  return call;
}

}  // namespace mt::content
