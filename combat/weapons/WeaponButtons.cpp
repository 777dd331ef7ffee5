/*
 * Turns button presses into calls on the weapons found under the truck. The weapons are looked up
 * at each press, so nothing is cached here, and a weapon that is not found makes its press do
 * nothing. Choices that outlast a press, such as guidedMissile and autoFireOn, are kept on the
 * truck.
 */
#include "combat/weapons/WeaponButtons.h"

#include "combat/CombatEvents.h"
#include "combat/CombatHud.h"
#include "combat/PlayerManager.h"
#include "platform/core/GameObject.h"

namespace mt {

PlayerWeapons WeaponsOf(const PlayerManager& truck) {
  const engine::GameObject& body = truck.gameObject();
  return {body.GetComponentInChildren<GunScript>(true), body.GetComponentInChildren<BarrelGun>(true),
          body.GetComponentInChildren<Launcher>(true)};
}

void missileFire(PlayerManager& truck) {
  Launcher* launcher = WeaponsOf(truck).launcher;
  if (!launcher) return;
  launcher->missilelaunch();
  // The flag changes even if the launch was refused. Missilestatus picks its stock by this flag,
  // so it has to run after the change to show the plain count.
  truck.guidedMissile = false;
  launcher->Missilestatus();
}

void GuidedMissile(PlayerManager& truck) {
  if (Launcher* launcher = WeaponsOf(truck).launcher) launcher->GuidedMissieLaunch();
}

void gunFire(PlayerManager& truck) {
  if (GunScript* gun = WeaponsOf(truck).gun) gun->manualShot();
}

void stopfire(PlayerManager& truck) {
  if (GunScript* gun = WeaponsOf(truck).gun) gun->manualShotstop();
}

void BarrelFire(PlayerManager& truck) {
  if (BarrelGun* barrel = WeaponsOf(truck).barrel) barrel->manualShot();
}

void Barrelstop(PlayerManager& truck) {
  if (BarrelGun* barrel = WeaponsOf(truck).barrel) barrel->manualShotstop();
}

void AutoFireOn(PlayerManager& truck) {
  ArmedEvents* events = truck.armed();
  // Without armed events the switch keeps its state, so the flag and the button do not drift
  // apart.
  if (!events) return;
  truck.autoFireOn = !truck.autoFireOn;
  if (!truck.autoFireOn) {
    events->combatHud().ShowAutogunStopped();
    if (GunScript* gun = WeaponsOf(truck).gun) gun->effects.ShowFiring(false);
  } else if (!truck.ammo[Ammo::AutoGun].empty) {
    events->combatHud().ShowAutogunReady();
  }
}

void SheildOn(PlayerManager& truck) {
  if (truck.carSheild) truck.carSheild->SetActive(true);
  if (ArmedEvents* events = truck.armed()) events->combatHud().ShowShieldSlider(true);
}

}  // namespace mt
