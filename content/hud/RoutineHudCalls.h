#pragma once
// The HudCalls of a scene whose controls call the routines of its manager: plain ones by the
// names the manager registered, those with a whole number or a name through the scene's table
// of member routines, and the sound manager's volume routines for the sliders. A scene gives
// only its table; a call made after its target is gone does nothing.
#include <functional>
#include <span>
#include <string>
#include <utility>

#include "content/hud/HudCalls.h"
#include "platform/core/Ref.h"

namespace mt {
class AudioManager;
}  // namespace mt

namespace mt::content {

/// The routines of a manager that take an argument, by the names the HUD files call them.
template <class Manager>
struct HudRoutines {
  std::span<const std::pair<const char*, void (Manager::*)(int)>> withNumber;
  std::span<const std::pair<const char*, void (Manager::*)(const std::string&)>> withName;
};

/// What a slider calls with its value: the volume routine of that name, or empty.
std::function<void(float)> VolumeCall(const engine::Ref<AudioManager>& audio, const std::string& routine);
/// The volume routines VolumeCall knows, for messages.
std::string VolumeRoutineNames();

template <class Manager>
class RoutineHudCalls final : public HudCalls {
 public:
  RoutineHudCalls(Manager& gm, AudioManager& audio, HudRoutines<Manager> routines)
      : gm_(&gm), audio_(&audio), routines_(routines) {}

  Argument ArgumentOf(const std::string& routine) const override {
    if (Find(routines_.withNumber, routine)) return Argument::Number;
    if (Find(routines_.withName, routine)) return Argument::Name;
    return Argument::None;
  }

  std::function<void()> Plain(const std::string& routine) const override {
    if (!gm_ || !gm_->HasRoutine(routine)) return {};
    return [target = gm_, routine] {
      if (target) target->CallRoutine(routine);
    };
  }

  std::function<void()> WithNumber(const std::string& routine, int argument) const override {
    return Bound(Find(routines_.withNumber, routine), argument);
  }

  std::function<void()> WithName(const std::string& routine, const std::string& argument) const override {
    return Bound(Find(routines_.withName, routine), argument);
  }

  std::function<void(float)> Volume(const std::string& routine) const override { return VolumeCall(audio_, routine); }

  std::string VolumeRoutines() const override { return VolumeRoutineNames(); }

 private:
  template <class Routine>
  static Routine Find(std::span<const std::pair<const char*, Routine>> table, const std::string& name) {
    for (const auto& [known, routine] : table)
      if (name == known) return routine;
    return nullptr;
  }

  template <class Routine, class Arg>
  std::function<void()> Bound(Routine routine, Arg argument) const {
    if (!routine) return {};
    return [target = gm_, routine, argument] {
      if (target) (target.get()->*routine)(argument);
    };
  }

  engine::Ref<Manager> gm_;
  engine::Ref<AudioManager> audio_;
  HudRoutines<Manager> routines_;
};

/// Two sets of routines as one, for a scene whose controls call two components: a routine the
/// first does not know is looked up in the second.
class PairedHudCalls final : public HudCalls {
 public:
  PairedHudCalls(const HudCalls& first, const HudCalls& second) : first_(first), second_(second) {}

  Argument ArgumentOf(const std::string& routine) const override;
  std::function<void()> Plain(const std::string& routine) const override;
  std::function<void()> WithNumber(const std::string& routine, int argument) const override;
  std::function<void()> WithName(const std::string& routine, const std::string& argument) const override;
  std::function<void(float)> Volume(const std::string& routine) const override;
  std::string VolumeRoutines() const override;

 private:
  const HudCalls& first_;
  const HudCalls& second_;
};

}  // namespace mt::content
