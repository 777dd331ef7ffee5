#pragma once
// What a gun shows and sounds as it shoots: the firing effect while it fires, and at each shot an
// impact where the bullet lands, the shot sound and a short muzzle flash. The player's turret
// and barrel gun and the enemy guns all carry one.
#include "combat/weapons/WeaponSight.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace engine {
class AudioSource;
}

namespace mt {

struct GunEffects {
  /// A gun whose muzzle flash stays up `flashSeconds` a shot.
  explicit GunEffects(float flashSeconds) : shotDuration(flashSeconds) {}

  engine::Ref<engine::GameObject> Fireflash;      // the muzzle flash, up for shotDuration a shot
  engine::Ref<engine::GameObject> gunFireeffect;  // shown while the gun is firing
  engine::Ref<engine::AudioSource> gunSound;      // one shot
  engine::ObjectTemplate gunImpact;               // spawned where a bullet lands
  float shotDuration;

  /// One shot landing at `hit`: the impact (gone after `impactSeconds`), the sound, and the
  /// muzzle flash, whose hiding runs on `gun`.
  void Shot(engine::Component& gun, const SightHit& hit, float impactSeconds) const;
  /// Shows or hides the firing effect.
  void ShowFiring(bool shown) const;
};

/// Spawns `effect` at a world pose and removes it `seconds` later; an empty template spawns none.
void SpawnEffect(engine::Scene& scene, const engine::ObjectTemplate& effect, const glm::vec3& at,
                 const glm::quat& rotation, float seconds);

/// An aiming reticle: a uniform `scale` and its sprite in red (on a target) or green.
void PaintReticle(const engine::Ref<engine::GameObject>& reticle, float scale, bool onTarget);

/// What the player's shots hurt on the object they hit: an enemy truck and a destructible prop.
void DamageTarget(engine::GameObject& target, float damage);

/// Shows `object` and hides it again `seconds` later (a muzzle flash).
engine::Sequence ShotEffect(engine::Ref<engine::GameObject> object, float seconds);

}  // namespace mt
