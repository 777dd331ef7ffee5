#pragma once
// What the stunt scene's HUD controls call: the routines of the stunt manager, by name or with
// an argument, and the volume routines of the sound manager.
#include "content/hud/HudCalls.h"
#include "platform/core/Ref.h"

namespace mt {
class Stunt_gManager;
class AudioManager;
}  // namespace mt

namespace mt::content {

class StuntHudCalls : public HudCalls {
 public:
  StuntHudCalls(Stunt_gManager& gm, AudioManager& audio);

  Argument ArgumentOf(const std::string& routine) const override;
  std::function<void()> Plain(const std::string& routine) const override;
  std::function<void()> WithNumber(const std::string& routine, int argument) const override;
  std::function<void()> WithName(const std::string& routine, const std::string& argument) const override;
  std::function<void(float)> Volume(const std::string& routine) const override;
  std::string VolumeRoutines() const override;

 private:
  engine::Ref<Stunt_gManager> gm_;
  engine::Ref<AudioManager> audio_;
};

}  // namespace mt::content
