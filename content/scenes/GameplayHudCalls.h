#pragma once
// What the gameplay scene's HUD controls call: the routines of the scene manager, by name or
// with an argument, and the volume routines of the sound manager.
#include "content/hud/HudCalls.h"
#include "platform/core/Ref.h"

namespace mt {
class GManger;
class AudioManager;
}  // namespace mt

namespace mt::content {

class GameplayHudCalls : public HudCalls {
 public:
  GameplayHudCalls(GManger& gm, AudioManager& audio);

  Argument ArgumentOf(const std::string& routine) const override;
  std::function<void()> Plain(const std::string& routine) const override;
  std::function<void()> WithNumber(const std::string& routine, int argument) const override;
  std::function<void()> WithName(const std::string& routine, const std::string& argument) const override;
  std::function<void(float)> Volume(const std::string& routine) const override;
  std::string VolumeRoutines() const override;

 private:
  engine::Ref<GManger> gm_;
  engine::Ref<AudioManager> audio_;
};

}  // namespace mt::content
