#include "content/hud/RoutineHudCalls.h"

#include "audio/AudioManager.h"

namespace mt::content {
namespace {

using VolumeRoutine = void (AudioManager::*)(float);

constexpr std::pair<const char*, VolumeRoutine> kVolumeRoutines[] = {
    {"Set_Sound", &AudioManager::Set_Sound},
    {"Set_bgvolume", &AudioManager::Set_bgvolume},
};

}  // namespace

std::function<void(float)> VolumeCall(const engine::Ref<AudioManager>& audio, const std::string& routine) {
  for (const auto& [name, call] : kVolumeRoutines)
    if (routine == name)
      return [target = audio, call = call](float value) {
        if (target) (target.get()->*call)(value);
      };
  return {};
}

std::string VolumeRoutineNames() {
  std::string names;
  for (const auto& [name, routine] : kVolumeRoutines) names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

}  // namespace mt::content
