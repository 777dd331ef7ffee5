#pragma once
// The barrel gun on the player's combat truck: a rotary gun that fires while its button is held,
// each shot a sphere cast from the muzzle that uses a bullet (saved at once), turns the barrels
// a notch and hurts what it hits. Its reticle shows whether it points at a target.
#include "combat/weapons/GunEffects.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Physics.h"

namespace mt {

class PlayerManager;

class BarrelGun : public engine::Component {
 public:
  bool fire = false;      // the button is held
  float damage = 20.0f;   // per hit
  float range = 200.0f;
  float sphereRadius = 0.25f;
  engine::LayerMask layerMask = engine::kAllLayers;
  float firerate = 0.1f;  // seconds between shots
  double nextfire = 0.0;  // engine time of the next shot allowed
  engine::Ref<engine::GameObject> fireOrigin;  // the muzzle
  engine::Ref<engine::GameObject> BarrelAim;   // the reticle
  engine::Ref<engine::GameObject> barrelRoll;  // the barrels, turned a notch each shot
  GunEffects effects{0.02f};
  engine::Ref<PlayerManager> plymanager;       // the truck; found above the gun when unset

  void Start() override;
  void Update() override;

  /// The button is pressed.
  void manualShot();
  /// The button is released: the firing effect goes at once.
  void manualShotstop();

 private:
  void Fire();
  void CheckAim();
};

}  // namespace mt
