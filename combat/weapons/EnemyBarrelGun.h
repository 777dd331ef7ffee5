#pragma once
// A gun fixed to an enemy truck. It has no aim of its own: whenever the player's truck or a mine
// lies straight ahead of its muzzle it fires every `firerate` seconds, 2 damage to the player
// (nothing through the shield) and 15 to a destructible prop. It never runs dry.
#include "combat/EnemyWeapon.h"
#include "combat/weapons/GunEffects.h"
#include "platform/core/Ref.h"
#include "platform/physics/Physics.h"

namespace mt {

class PlayerManager;

class EnemyBarrelGun : public EnemyWeapon {
 public:
  static constexpr int kStartingBullets = 100000, kRefillBullets = 10000;
  static constexpr float kPlayerDamage = 2.0f, kPropDamage = 15.0f;

  int bullets = kStartingBullets;
  bool bulletsEnd = false;  // the gun no longer fires
  float damage = kPlayerDamage;  // the last hit's
  engine::Ref<engine::GameObject> fireOrigin;  // the muzzle
  float sphereRadius = 0.25f, maxDistance = 60.0f;
  engine::LayerMask layerMask = engine::kAllLayers;
  float firerate = 0.5f;
  double nextfire = 0.0;
  GunEffects effects{0.02f};
  engine::Ref<PlayerManager> plytarget;  // the player's truck, once hit

  void Start() override;
  void Update() override;

 private:
  void Shoot(const SightHit& hit);
};

}  // namespace mt
