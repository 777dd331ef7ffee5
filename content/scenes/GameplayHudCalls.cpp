#include "content/scenes/GameplayHudCalls.h"

#include <utility>

#include "audio/AudioManager.h"
#include "gameplay/GManger.h"

namespace mt::content {
namespace {

using NumberRoutine = void (GManger::*)(int);
using NameRoutine = void (GManger::*)(const std::string&);
using VolumeRoutine = void (AudioManager::*)(float);

constexpr std::pair<const char*, NumberRoutine> kNumberRoutines[] = {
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

template <class Routine, std::size_t N>
Routine Find(const std::pair<const char*, Routine> (&table)[N], const std::string& name) {
  for (const auto& [known, routine] : table)
    if (name == known) return routine;
  return nullptr;
}

}  // namespace

GameplayHudCalls::GameplayHudCalls(GManger& gm, AudioManager& audio) : gm_(&gm), audio_(&audio) {}

HudCalls::Argument GameplayHudCalls::ArgumentOf(const std::string& routine) const {
  if (Find(kNumberRoutines, routine)) return Argument::Number;
  if (Find(kNameRoutines, routine)) return Argument::Name;
  return Argument::None;
}

std::function<void()> GameplayHudCalls::Plain(const std::string& routine) const {
  if (!gm_ || !gm_->HasRoutine(routine)) return {};
  return [target = gm_, routine] {
    if (target) target->CallRoutine(routine);
  };
}

std::function<void()> GameplayHudCalls::WithNumber(const std::string& routine, int argument) const {
  const NumberRoutine call = Find(kNumberRoutines, routine);
  if (!call) return {};
  return [target = gm_, call, argument] {
    if (target) (target.get()->*call)(argument);
  };
}

std::function<void()> GameplayHudCalls::WithName(const std::string& routine, const std::string& argument) const {
  const NameRoutine call = Find(kNameRoutines, routine);
  if (!call) return {};
  return [target = gm_, call, argument] {
    if (target) (target.get()->*call)(argument);
  };
}

std::function<void(float)> GameplayHudCalls::Volume(const std::string& routine) const {
  const VolumeRoutine call = Find(kVolumeRoutines, routine);
  if (!call) return {};
  return [target = audio_, call](float value) {
    if (target) (target.get()->*call)(value);
  };
}

std::string GameplayHudCalls::VolumeRoutines() const {
  std::string names;
  for (const auto& [name, routine] : kVolumeRoutines) names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

}  // namespace mt::content
