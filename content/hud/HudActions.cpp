#include "content/hud/HudActions.h"

#include <string>
#include <utility>
#include <vector>

#include "audio/AudioManager.h"
#include "gameplay/GManger.h"

namespace mt::content {
namespace {

using IntRoutine = void (GManger::*)(int);
using NameRoutine = void (GManger::*)(const std::string&);
using VolumeRoutine = void (AudioManager::*)(float);

constexpr std::pair<const char*, IntRoutine> kIntRoutines[] = {
    {"controllerSetting", &GManger::controllerSetting},
    {"ChangeSprite", &GManger::ChangeSprite},
    {"RewardCoins", &GManger::RewardCoins},
};
constexpr std::pair<const char*, NameRoutine> kNameRoutines[] = {
    {"Skip", &GManger::Skip},
    {"LoadLevel", &GManger::LoadLevel},
    {"MainMenu", &GManger::MainMenu},
};
constexpr std::pair<const char*, VolumeRoutine> kVolumeRoutines[] = {
    {"Set_Sound", &AudioManager::Set_Sound},
    {"Set_bgvolume", &AudioManager::Set_bgvolume},
};

std::function<void()> NamedRoutine(const JsonNode& where, const std::string& name, GManger& gm) {
  if (!gm.HasRoutine(name)) where.Fail("", "calls \"" + name + "\", which the gameplay manager does not define");
  engine::Ref<GManger> target(&gm);
  return [target, name] {
    if (target) target->CallRoutine(name);
  };
}

std::function<void()> RoutineWithArgument(const JsonNode& call, GManger& gm) {
  const std::string name = call.String("call");
  engine::Ref<GManger> target(&gm);
  for (const auto& [known, routine] : kIntRoutines)
    if (name == known) {
      const int arg = call.Int("arg", -1000000, 1000000);
      return [target, routine, arg] {
        if (target) (target.get()->*routine)(arg);
      };
    }
  for (const auto& [known, routine] : kNameRoutines)
    if (name == known) {
      const std::string arg = call.String("arg");
      return [target, routine, arg] {
        if (target) (target.get()->*routine)(arg);
      };
    }
  if (call.Has("arg")) call.Fail("call", "is \"" + name + "\", which takes no argument");
  return NamedRoutine(call["call"], name, gm);
}

std::function<void()> OneCall(const JsonNode& call, GManger& gm) {
  if (call.raw().is_string()) return NamedRoutine(call, call.raw().get<std::string>(), gm);
  if (call.raw().is_object()) return RoutineWithArgument(call, gm);
  call.Fail("", "must be a routine name or {\"call\": name, \"arg\": value}");
}

}  // namespace

std::function<void()> ButtonAction(const JsonNode& action, GManger& gm) {
  std::vector<std::function<void()>> calls;
  if (action.raw().is_array()) {
    for (std::size_t i = 0; i < action.raw().size(); ++i)
      calls.push_back(OneCall(action.At(i), gm));
  } else {
    calls.push_back(OneCall(action, gm));
  }
  if (calls.size() == 1) return calls.front();
  return [calls] {
    for (const auto& call : calls) call();
  };
}

std::function<void(bool)> ToggleAction(const JsonNode& action, GManger& gm) {
  if (!action.raw().is_string()) action.Fail("", "must be a routine name");
  auto call = NamedRoutine(action, action.raw().get<std::string>(), gm);
  return [call](bool) { call(); };
}

std::function<void(float)> SliderAction(const JsonNode& action, AudioManager& audio) {
  if (!action.raw().is_string()) action.Fail("", "must be a routine name");
  const std::string name = action.raw().get<std::string>();
  engine::Ref<AudioManager> target(&audio);
  for (const auto& [known, routine] : kVolumeRoutines)
    if (name == known)
      return [target, routine](float v) {
        if (target) (target.get()->*routine)(v);
      };
  action.Fail("", "is \"" + name + "\", not a volume routine (Set_Sound, Set_bgvolume)");
}

}  // namespace mt::content
