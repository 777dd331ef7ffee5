#pragma once
// What the buttons, toggles and sliders of a HUD file call. The HUD builder reads the calls from
// the file and asks the scene's HudCalls for them, so one builder serves every scene; each scene
// answers with the routines of its own managers.
#include <functional>
#include <string>

namespace mt::content {

class HudCalls {
 public:
  /// What a routine takes besides its name.
  enum class Argument { None, Number, Name };

  virtual ~HudCalls() = default;
  /// What the routine of that name takes; None also for a name the scene does not know.
  virtual Argument ArgumentOf(const std::string& routine) const = 0;
  /// The call of a routine without an argument; empty when the scene has no such routine.
  virtual std::function<void()> Plain(const std::string& routine) const = 0;
  /// The call of a routine that takes a whole number or a name, with it.
  virtual std::function<void()> WithNumber(const std::string& routine, int argument) const = 0;
  virtual std::function<void()> WithName(const std::string& routine, const std::string& argument) const = 0;
  /// What a slider calls with its value; empty when the scene has no such routine.
  virtual std::function<void(float)> Volume(const std::string& routine) const = 0;
  /// The routines Volume knows, for messages.
  virtual std::string VolumeRoutines() const = 0;
};

}  // namespace mt::content
