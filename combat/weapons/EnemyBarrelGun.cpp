/*
 * Makes an enemy gun shoot at a player truck or mine met by its cast, spaced by a cooldown. Update
 * casts and decides; Shoot plays the effects, counts the round and damages the components it
 * finds.
 */
#include "combat/weapons/EnemyBarrelGun.h"

#include "combat/Damageable.h"
#include "combat/PlayerManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace mt {
namespace {

constexpr float kSparkSeconds = 0.2f;

}  // namespace

void EnemyBarrelGun::Start() {
  bullets = kStartingBullets;
  damage = kPlayerDamage;
}

void EnemyBarrelGun::Update() {
  if (bulletsEnd) return;
  const auto hit = LookAlong(fireOrigin, sphereRadius, maxDistance, layerMask);
  if (!hit) return;
  if (hit->object->CompareTag("Mines") || hit->object->CompareTag("Player")) {
    if (time().time() < nextfire) return;
    nextfire = time().time() + firerate;
    Shoot(*hit);
  } else if (hit->object->CompareTag("Ground")) {
    // Other tags, or no hit at all, leave the firing effect as it was.
    effects.ShowFiring(false);
  }
}

void EnemyBarrelGun::Shoot(const SightHit& hit) {
  effects.Shot(*this, hit, kSparkSeconds);
  // The shot that takes the count from 1 to 0 sets it to 10000.
  if (--bullets <= 0) bullets = kRefillBullets;  // enemies never run dry
  effects.ShowFiring(true);
  if (auto* player = hit.object->GetComponent<PlayerManager>()) {
    plytarget = player;
    damage = kPlayerDamage;
    player->Damage(damage);
  }
  if (auto* prop = hit.object->GetComponent<Damageable>()) {
    damage = kPropDamage;
    prop->Damage(damage);
  }
}

}  // namespace mt
