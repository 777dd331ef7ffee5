#pragma once
// What the HUD's weapon buttons, and the keys and pad buttons that stand for them, do on the
// player's combat truck. The scene manager binds its controls to these; each is safe on a truck
// that does not carry the weapon.
#include "combat/weapons/BarrelGun.h"
#include "combat/weapons/GunScript.h"
#include "combat/weapons/Launcher.h"

namespace mt {

class PlayerManager;

/// The weapon components on a truck, switched on or not; none for a weapon it lacks.
struct PlayerWeapons {
  GunScript* gun = nullptr;
  BarrelGun* barrel = nullptr;
  Launcher* launcher = nullptr;
};
PlayerWeapons WeaponsOf(const PlayerManager& truck);

/// One plain missile; from then on plain missiles are chosen and their count shows.
void missileFire(PlayerManager& truck);
/// One guided missile at the target, or the out-of-range alert.
void GuidedMissile(PlayerManager& truck);
/// The turret's fire button pressed and released.
void gunFire(PlayerManager& truck);
void stopfire(PlayerManager& truck);
/// The barrel gun's button pressed and released.
void BarrelFire(PlayerManager& truck);
void Barrelstop(PlayerManager& truck);
/// Switches automatic fire; the button shows red while off (or on without bullets).
void AutoFireOn(PlayerManager& truck);
/// Raises the shield bubble and shows its slider.
void SheildOn(PlayerManager& truck);

}  // namespace mt
