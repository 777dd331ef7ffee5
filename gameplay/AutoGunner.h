#pragma once
// The computer driver's hands on the weapons of the player's combat truck (the autopilot):
// automatic fire on while it has bullets, the turret's gun and the barrel gun held while their
// muzzles see an enemy or a mine, a guided missile when the target is in its range, a plain
// missile when the launcher sees an enemy, and the shield once the truck is badly hurt. It
// presses the same routines as the player's buttons, so every gate of the weapons holds, and
// like the player it fires only while the truck is in hand (from the green light to the finish).
#include "platform/core/Component.h"

namespace mt {

class PlayerManager;

class AutoGunner : public engine::Component {
 public:
  /// The shield goes up once the health bar is below this.
  static constexpr float kShieldBelow = 0.5f;

  void Update() override;
  void OnDisable() override;

 private:
  bool gunHeld_ = false, barrelHeld_ = false;

  void Hold(PlayerManager& truck, bool gun, bool barrel);
  void Missiles(PlayerManager& truck);
};

}  // namespace mt
