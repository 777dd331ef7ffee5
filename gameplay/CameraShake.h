#pragma once
// A short shake of the driving view when something blows up near the player: a missile
// landing, an enemy missile on the truck, a truck exploding. It wobbles the view camera about
// its place on the camera rig and settles back exactly there. Players who dislike it switch it
// off on the settings panel (saved as keys::kCameraShakeOff); the wobble is a fixed pattern, so
// replays and tests repeat it.
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace mt {

class CameraShake : public engine::Component {
 public:
  static constexpr float kSeconds = 0.35f;
  /// How far the view swings at the start of a full-strength shake, in metres.
  float amplitude = 0.22f;

  /// Starts a shake of `strength` (0..1); a stronger one takes over a weaker one under way.
  void Shake(float strength = 1.0f);
  bool shaking() const { return left_ > 0.0f; }

  void Update() override;
  void OnDisable() override;

 private:
  float left_ = 0.0f, strength_ = 0.0f;
  glm::vec3 rest_{0.0f};

  void Settle();
};

}  // namespace mt
