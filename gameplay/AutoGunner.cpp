#include "gameplay/AutoGunner.h"

#include "combat/PlayerManager.h"
#include "combat/weapons/WeaponButtons.h"
#include "combat/weapons/WeaponSight.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/vehicle/Vehicle.h"

namespace mt {
namespace {

template <class Weapon>
bool SeesFoe(const Weapon* weapon) {
  if (!weapon || !weapon->enabled()) return false;
  const auto hit = LookAlong(weapon->fireOrigin, weapon->sphereRadius, weapon->range, weapon->layerMask);
  return hit && IsFoe(*hit->object);
}

/// The distance the launcher itself goes by, so the computer never presses into its alert.
bool TargetWithin(const PlayerManager& truck, float range) {
  return truck.closetEnemy && truck.closetEnemyDist < range;
}

}  // namespace

void AutoGunner::Update() {
  PlayerManager* truck = gameObject().GetComponent<PlayerManager>();
  if (!truck) return;
  // Before the green light, and once the event is decided, the weapons rest with the wheel.
  const auto* car = gameObject().GetComponent<engine::CarController>();
  if (!car || !car->canControl || truck->die || truck->RaceFinish) {
    Hold(*truck, false, false);
    return;
  }
  const PlayerWeapons weapons = WeaponsOf(*truck);
  if (truck->AutomaticGun && !truck->autoFireOn && !truck->ammo[Ammo::AutoGun].empty) AutoFireOn(*truck);
  Hold(*truck, truck->ManualGun && SeesFoe(weapons.gun), truck->barrelgun && SeesFoe(weapons.barrel));
  Missiles(*truck);
  if (truck->carShield && !truck->shield && truck->health.fraction < kShieldBelow) SheildOn(*truck);
}

void AutoGunner::OnDisable() {
  if (PlayerManager* truck = gameObject().GetComponent<PlayerManager>()) Hold(*truck, false, false);
}

void AutoGunner::Hold(PlayerManager& truck, bool gun, bool barrel) {
  if (gun != gunHeld_) gun ? gunFire(truck) : stopfire(truck);
  if (barrel != barrelHeld_) barrel ? BarrelFire(truck) : Barrelstop(truck);
  gunHeld_ = gun;
  barrelHeld_ = barrel;
}

void AutoGunner::Missiles(PlayerManager& truck) {
  Launcher* launcher = WeaponsOf(truck).launcher;
  // A press during the reload would only raise the out-of-range alert.
  if (!launcher || !launcher->enabled() || time().time() < launcher->nextfire) return;
  // While guided missiles are chosen and left it waits for the target to come in their range:
  // a plain missile would drop the choice.
  if (truck.guidedMissile && !truck.ammo[Ammo::GuidedMissiles].empty) {
    if (TargetWithin(truck, Launcher::kGuidedRange)) GuidedMissile(truck);
  } else if (truck.launcherbool && !truck.ammo[Ammo::Missiles].empty && SeesFoe(launcher)) {
    missileFire(truck);
  }
}

}  // namespace mt
