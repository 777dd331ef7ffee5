#pragma once
// The machine-gun turret on the player's combat truck. It serves two fitted guns with bullets of
// their own: the manual gun fires while the fire button is held, the automatic gun fires by
// itself once its lock-on gauge has filled on a target and automatic fire is on. Each shot is a
// sphere cast from the muzzle; a hit uses a bullet (saved at once) and hurts what it hits. The
// reticle turns red and large on a target, green and small on the ground or a fence.
#include <string>

#include "combat/weapons/GunEffects.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Physics.h"

namespace mt {

class CombatHud;
class PlayerManager;

class GunScript : public engine::Component {
 public:
  /// Gauge gained per second on a target: full, and locked, after 2 seconds.
  static constexpr float kLockOnRate = 0.5f;
  static constexpr const char* kLocked = "enemy locked";

  bool fire = false;       // the fire button is held
  bool autoGun = false;    // the turret spins once as it is switched on
  bool activated = false;  // that spin is over
  float damage = 10.0f;    // per hit
  float range = 200.0f;    // aiming and manual fire
  float maxDistance = 200.0f;  // automatic fire
  float sphereRadius = 0.25f;
  engine::LayerMask layerMask = engine::kAllLayers;
  float firerate = 0.1f;   // seconds between shots, both guns together
  double nextfire = 0.0;   // engine time of the next shot allowed
  float speed = 500.0f;    // spin, degrees per second
  float value = 0.0f, targetvalue = 0.0f;  // the spin's yaw now and at its end
  engine::Ref<engine::GameObject> fireOrigin;  // the muzzle
  engine::Ref<engine::GameObject> gunAim;      // the reticle
  GunEffects effects{0.07f};
  engine::Ref<PlayerManager> playermanger;     // the truck; found above the turret when unset
  std::string lockedText = kLocked;            // under the full gauge, in the player's language

  GunScript();
  void OnEnable() override;
  void Start() override;
  void Update() override;

  /// The fire button is pressed.
  void manualShot();
  /// The fire button is released: the firing effect goes 0.3 seconds later.
  void manualShotstop();
  void Stopfireeffect();

 private:
  CombatHud* Hud() const;
  void CheckAim();
  void LockOn(CombatHud& hud);
  void Spin();
  void AutomaticFire();
  void ManualFire();
  bool Ready();
};

}  // namespace mt
