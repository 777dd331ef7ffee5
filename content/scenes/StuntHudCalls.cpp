#include "content/scenes/StuntHudCalls.h"

#include <utility>

#include "audio/AudioManager.h"
#include "stunt/Stunt_gManager.h"

namespace mt::content {
namespace {

using NumberRoutine = void (Stunt_gManager::*)(int);
using NameRoutine = void (Stunt_gManager::*)(const std::string&);
using VolumeRoutine = void (AudioManager::*)(float);

constexpr std::pair<const char*, NumberRoutine> kNumberRoutines[] = {
    {"controllerSetting", &Stunt_gManager::controllerSetting},
    {"ChangeSprite", &Stunt_gManager::ChangeSprite},
    {"RewardCoins", &Stunt_gManager::RewardCoins},
};
constexpr std::pair<const char*, NameRoutine> kNameRoutines[] = {
    {"LoadLevel", &Stunt_gManager::LoadLevel},
    {"MainMenu", &Stunt_gManager::MainMenu},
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

/// A call of `routine` on `target` with `argument`, doing nothing once the target is gone.
template <class Target, class Routine, class Arg>
std::function<void()> Bound(engine::Ref<Target> target, Routine routine, Arg argument) {
  if (!routine) return {};
  return [target, routine, argument] {
    if (target) (target.get()->*routine)(argument);
  };
}

}  // namespace

StuntHudCalls::StuntHudCalls(Stunt_gManager& gm, AudioManager& audio) : gm_(&gm), audio_(&audio) {}

HudCalls::Argument StuntHudCalls::ArgumentOf(const std::string& routine) const {
  if (Find(kNumberRoutines, routine)) return Argument::Number;
  if (Find(kNameRoutines, routine)) return Argument::Name;
  return Argument::None;
}

std::function<void()> StuntHudCalls::Plain(const std::string& routine) const {
  if (!gm_ || !gm_->HasRoutine(routine)) return {};
  return [target = gm_, routine] {
    if (target) target->CallRoutine(routine);
  };
}

std::function<void()> StuntHudCalls::WithNumber(const std::string& routine, int argument) const {
  return Bound(gm_, Find(kNumberRoutines, routine), argument);
}

std::function<void()> StuntHudCalls::WithName(const std::string& routine, const std::string& argument) const {
  return Bound(gm_, Find(kNameRoutines, routine), argument);
}

std::function<void(float)> StuntHudCalls::Volume(const std::string& routine) const {
  const VolumeRoutine call = Find(kVolumeRoutines, routine);
  if (!call) return {};
  return [target = audio_, call](float value) {
    if (target) (target.get()->*call)(value);
  };
}

std::string StuntHudCalls::VolumeRoutines() const {
  std::string names;
  for (const auto& [name, routine] : kVolumeRoutines) names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

}  // namespace mt::content
