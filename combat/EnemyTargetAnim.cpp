#include "combat/EnemyTargetAnim.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace mt {
namespace {

// A turn a frame, not a rate: the marker spins faster at higher frame rates, which the eye
// never notices on a marker.
constexpr float kDegreesPerFrame = 5.0f;

}  // namespace

void EnemyTargetAnim::Update() {
  if (Aim) Aim->transform().Rotate({0.0f, 0.0f, kDegreesPerFrame});
}

}  // namespace mt
