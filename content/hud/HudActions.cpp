/*
 * Turns the action nodes of HUD files into handlers while the file is read, so a wrong name fails
 * then and not at the first click. HudCalls supplies the routines; a name it cannot resolve comes
 * back as an empty function, which is reported through the JSON node. Buttons may hold several
 * calls, while toggles and sliders take one routine name.
 */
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

/// One call of a button: the handler and its description.
struct Call {
  std::function<void()> run;
  engine::ButtonCall said;
};

// The routine's argument kind decides how "arg" is read: a whole number within a million either
// way, or a string. A routine without an argument leaves the switch and is refused if "arg" is
// present, so a stray value is not dropped silently.
Call RoutineWithArgument(const JsonNode& call, const HudCalls& calls) {
  const std::string name = call.String("call");
  switch (calls.ArgumentOf(name)) {
    case HudCalls::Argument::Number: {
      const int number = call.Int("arg", -1000000, 1000000);
      return {calls.WithNumber(name, number), {name, std::to_string(number)}};
    }
    case HudCalls::Argument::Name: {
      const std::string text = call.String("arg");
      return {calls.WithName(name, text), {name, text}};
    }
    case HudCalls::Argument::None: break;
  }
  if (call.Has("arg")) call.Fail("call", "is \"" + name + "\", which takes no argument");
  return {NamedRoutine(call["call"], name, calls), {name, ""}};
}

Call OneCall(const JsonNode& call, const HudCalls& calls) {
  if (call.raw().is_string()) {
    const std::string name = call.raw().get<std::string>();
    return {NamedRoutine(call, name, calls), {name, ""}};
  }
  if (call.raw().is_object()) return RoutineWithArgument(call, calls);
  call.Fail("", "must be a routine name or {\"call\": name, \"arg\": value}");
}

}  // namespace

ButtonWiring ButtonAction(const JsonNode& action, const HudCalls& calls) {
  std::vector<std::function<void()>> each;
  ButtonWiring wiring;
  auto add = [&](Call call) {
    // Handler and description are added together, so both lists keep the file's order.
    each.push_back(std::move(call.run));
    wiring.calls.push_back(std::move(call.said));
  };
  if (action.raw().is_array()) {
    for (std::size_t i = 0; i < action.raw().size(); ++i) add(OneCall(action.At(i), calls));
  } else {
    add(OneCall(action, calls));
  }
  if (each.size() == 1) {
    wiring.click = each.front();
  } else {
    // The list is copied into the handler because the local one ends with this function. An empty
    // array comes here too and gives a click that does nothing.
    wiring.click = [each] {
      for (const auto& call : each) call();
    };
  }
  return wiring;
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
