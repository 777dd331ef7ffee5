#pragma once
// The weapon keys and pad buttons on the player's combat truck: the fire keys work while held
// (the turret's gun and the barrel gun), the others once a press (a missile, a guided missile,
// automatic fire on or off, the shield). They press the same routines as the HUD's weapon
// buttons. Nothing fires while the game is paused or the truck is out of the player's hands
// (before the green light, after the finish); a fire key held into that is let go.
#include <array>
#include <cstdint>

#include "platform/core/Component.h"

namespace mt {

class WeaponKeys : public engine::Component {
 public:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  // The presses already handed on, by one-press weapon (missile, guided, auto fire, shield).
  std::array<std::uint64_t, 4> seen_{};
  bool gunHeld_ = false, barrelHeld_ = false;

  void HoldGun(bool held);
  void HoldBarrel(bool held);
};

}  // namespace mt
