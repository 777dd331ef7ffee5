// GManger: the player's weapons in an event: which of the truck's weapons the saved loadout
// fits, their damage on the middle levels, their HUD lines in the player's language, the HUD's
// weapon buttons, the missile blast's sound and shake, and the guns falling silent when a
// survival stage ends.
#include "combat/PlayerManager.h"
#include "combat/weapons/WeaponButtons.h"
#include "gameplay/CameraShake.h"
#include "gameplay/GManger.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"

namespace mt {
namespace {

// On these levels the trucks are tougher than the guns: the turret and the barrel gun hit softer.
constexpr int kSoftGunsFirstLevel = 41, kSoftGunsLastLevel = 51;
constexpr float kSoftTurretDamage = 5.0f, kSoftBarrelDamage = 6.0f;
constexpr float kBurstSeconds = 0.25f;         // a click on a fire button holds it this long
constexpr float kMissileEchoSeconds = 0.5f;   // the blast rolls back off the hills
constexpr float kMissileShake = 0.7f;          // a truck blowing up shakes the view harder

template <class Weapon>
void Switch(Weapon* weapon, bool on) {
  if (weapon) weapon->setEnabled(on);
}

}  // namespace

void FitPlayerWeapons(PlayerManager& truck, int level) {
  const PlayerWeapons weapons = WeaponsOf(truck);
  Switch(weapons.gun, truck.AutomaticGun || truck.ManualGun);
  Switch(weapons.barrel, truck.barrelgun);
  Switch(weapons.launcher, truck.launcherbool || truck.guidedMissile);
  if (level < kSoftGunsFirstLevel || level > kSoftGunsLastLevel) return;
  if (weapons.gun) weapons.gun->damage = kSoftTurretDamage;
  if (weapons.barrel) weapons.barrel->damage = kSoftBarrelDamage;
}

void LabelPlayerWeapons(PlayerManager& truck, const GManger& gm) {
  const PlayerWeapons weapons = WeaponsOf(truck);
  if (weapons.gun && !gm.lockOnCaption.empty()) weapons.gun->lockedText = gm.lockOnCaption;
  if (weapons.launcher && !gm.outOfRangeCaption.empty()) weapons.launcher->outOfRangeText = gm.outOfRangeCaption;
}

void SilencePlayerWeapons(PlayerManager& truck) {
  const PlayerWeapons weapons = WeaponsOf(truck);
  if (weapons.gun) {
    weapons.gun->fire = false;
    weapons.gun->activated = false;
    weapons.gun->effects.ShowFiring(false);
  }
  truck.autoFireOn = false;
  Switch(weapons.gun, false);
  Switch(weapons.barrel, false);
  Switch(weapons.launcher, false);
}

void GManger::AutoFireOn() {
  if (playermanager) mt::AutoFireOn(*playermanager);
}

void GManger::SheildOn() {
  if (playermanager) mt::SheildOn(*playermanager);
}

void GManger::missileFire() {
  if (playermanager) mt::missileFire(*playermanager);
}

void GManger::GuidedMissile() {
  if (playermanager) mt::GuidedMissile(*playermanager);
}

void GManger::gunFire() {
  if (playermanager) mt::gunFire(*playermanager);
}

void GManger::stopfire() {
  if (playermanager) mt::stopfire(*playermanager);
}

void GManger::BarrelFire() {
  if (playermanager) mt::BarrelFire(*playermanager);
}

void GManger::Barrelstop() {
  if (playermanager) mt::Barrelstop(*playermanager);
}

void GManger::GunBurst() {
  gunFire();
  Invoke("stopfire", kBurstSeconds);
}

void GManger::BarrelBurst() {
  BarrelFire();
  Invoke("Barrelstop", kBurstSeconds);
}

void GManger::PlayMissileSound() {
  if (cameraShake) cameraShake->Shake(kMissileShake);
  MissileEcho();
  Invoke("MissileEcho", kMissileEchoSeconds);
}

void GManger::playmissileAgain() {
  if (cameraShake) cameraShake->Shake(kMissileShake);
  MissileEcho();
}

void GManger::MissileEcho() {
  if (!playermissileSound) return;
  if (missileBlastClip) playermissileSound->clip = missileBlastClip;
  playermissileSound->Play();
}

}  // namespace mt
