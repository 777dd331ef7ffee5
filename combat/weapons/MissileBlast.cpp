/*
 * Swaps a missile for its explosion.
 */
#include "combat/weapons/MissileBlast.h"

#include "combat/weapons/GunEffects.h"
#include "platform/core/GameObject.h"

namespace mt {
namespace {

constexpr float kExplosionSeconds = 2.0f;

}  // namespace

void BlowUp(engine::Component& missile, const engine::ObjectTemplate& explosion) {
  const engine::Transform& at = missile.transform();
  // The pose is read through a reference into the missile, so the explosion must be spawned before
  // the missile is destroyed.
  SpawnEffect(missile.scene(), explosion, at.position(), at.rotation(), kExplosionSeconds);
  missile.scene().Destroy(missile.gameObject());
}

}  // namespace mt
