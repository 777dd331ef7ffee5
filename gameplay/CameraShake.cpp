/*
 * Offsets the camera from its rest position by two sine waves that fade linearly over the
 * countdown, then restores that position.
 */
#include "gameplay/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/store/SaveStore.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

// Two unrelated wobble rates, so the swing never settles into a line.
constexpr float kSideRate = 53.0f, kLiftRate = 71.0f;

}  // namespace

void CameraShake::Shake(float strength) {
  if (store().GetInt(keys::kCameraShakeOff) == 1) return;
  strength = std::clamp(strength, 0.0f, 1.0f);
  // Compares with the faded strength: halfway through a full shake that is 0.5, so 0.4 is ignored
  // and 0.6 restarts it.
  if (shaking() && strength < strength_ * left_ / kSeconds) return;
  // Taken only when still; mid-shake, the offset would become part of the rest position.
  if (!shaking()) rest_ = transform().localPosition();
  strength_ = strength;
  left_ = kSeconds;
}

void CameraShake::Update() {
  if (!shaking()) return;
  left_ -= time().deltaTime();
  if (left_ <= 0.0f) {
    Settle();
    return;
  }
  const float swing = amplitude * strength_ * left_ / kSeconds;
  const float t = left_;
  transform().setLocalPosition(rest_ + glm::vec3(std::sin(t * kSideRate), std::sin(t * kLiftRate + 1.0f), 0.0f) * swing);
}

void CameraShake::OnDisable() {
  if (shaking()) Settle();
}

void CameraShake::Settle() {
  left_ = 0.0f;
  transform().setLocalPosition(rest_);
}

}  // namespace mt
