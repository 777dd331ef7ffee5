/*
 * Finds the volume routines sliders can call and joins two HudCalls into one. PairedHudCalls asks
 * the first set and turns to the second when the answer is None or an empty function.
 */
#include "content/hud/RoutineHudCalls.h"

#include "audio/AudioManager.h"

namespace mt::content {
namespace {

using VolumeRoutine = void (AudioManager::*)(float);

// Both the lookup and the message text read this table, so a new routine needs just a row here.
constexpr std::pair<const char*, VolumeRoutine> kVolumeRoutines[] = {
    {"Set_Sound", &AudioManager::Set_Sound},
    {"Set_bgvolume", &AudioManager::Set_bgvolume},
};

}  // namespace

std::function<void(float)> VolumeCall(const engine::Ref<AudioManager>& audio, const std::string& routine) {
  for (const auto& [name, call] : kVolumeRoutines)
    if (routine == name)
      return [target = audio, call = call](float value) {
        // The reference is tested at each call, not when the slider is wired, so a slider may
        // outlast the audio manager.
        if (target) (target.get()->*call)(value);
      };
  return {};
}

std::string VolumeRoutineNames() {
  std::string names;
  for (const auto& [name, routine] : kVolumeRoutines) names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

HudCalls::Argument PairedHudCalls::ArgumentOf(const std::string& routine) const {
  const Argument first = first_.ArgumentOf(routine);
  // None also stands for an unknown name, so the second set decides whenever the first reports no
  // argument.
  return first != Argument::None ? first : second_.ArgumentOf(routine);
}

std::function<void()> PairedHudCalls::Plain(const std::string& routine) const {
  // An empty std::function tests false, which is how a set says it lacks the routine.
  if (auto call = first_.Plain(routine)) return call;
  return second_.Plain(routine);
}

std::function<void()> PairedHudCalls::WithNumber(const std::string& routine, int argument) const {
  if (auto call = first_.WithNumber(routine, argument)) return call;
  return second_.WithNumber(routine, argument);
}

std::function<void()> PairedHudCalls::WithName(const std::string& routine, const std::string& argument) const {
  if (auto call = first_.WithName(routine, argument)) return call;
  return second_.WithName(routine, argument);
}

std::function<void(float)> PairedHudCalls::Volume(const std::string& routine) const {
  if (auto call = first_.Volume(routine)) return call;
  return second_.Volume(routine);
}

std::string PairedHudCalls::VolumeRoutines() const { return first_.VolumeRoutines(); }

}  // namespace mt::content
