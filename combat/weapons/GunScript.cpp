/*
 * Each frame checks the aim, then the spin, then the trigger. CheckAim casts from the muzzle, and
 * a foe in sight feeds LockOn, which calls AutomaticFire once the gauge is full; ManualFire makes
 * its own cast while the button flag is set. Both firing paths pass through Ready and share
 * nextfire, and the automatic gun gets to ask first. Stocks, the automatic-fire switch and the HUD
 * are reached through the PlayerManager, so Update does nothing until both it and its HUD are
 * there.
 */
#include "combat/weapons/GunScript.h"

#include <algorithm>

#include "combat/CombatEvents.h"
#include "combat/CombatHud.h"
#include "combat/PlayerManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace mt {
namespace {

constexpr float kImpactSeconds = 0.3f;
constexpr float kFireEffectLingers = 0.3f;  // after the button is let go
constexpr float kOnTargetScale = 2.5f, kOffTargetScale = 1.5f;

}  // namespace

GunScript::GunScript() { DefineRoutine("Stopfireeffect", &GunScript::Stopfireeffect); }

void GunScript::OnEnable() {
  // The spin ends one full turn past the yaw found here, so the turret finishes facing the way it
  // started: 30 runs to 390.
  value = transform().localEulerAngles().y;
  targetvalue = value + 360.0f;
}

void GunScript::Start() {
  if (!playermanger) playermanger = gameObject().GetComponentInParent<PlayerManager>();
  if (!playermanger) engine::log::Warn("GunScript '", gameObject().name(), "': no PlayerManager above it; it cannot fire");
}

CombatHud* GunScript::Hud() const {
  ArmedEvents* events = playermanger ? playermanger->armed() : nullptr;
  return events ? &events->combatHud() : nullptr;
}

void GunScript::Update() {
  if (!playermanger || !Hud()) return;
  CheckAim();
  if (autoGun && !activated) Spin();
  if (fire) ManualFire();
}

void GunScript::CheckAim() {
  const auto hit = LookAlong(fireOrigin, sphereRadius, range, layerMask);
  // With nothing in reach, the reticle, gauge and text stay as they last were.
  if (!hit) return;
  CombatHud& hud = *Hud();
  if (IsFoe(*hit->object)) {
    PaintReticle(gunAim, kOnTargetScale, true);
    if (playermanger->autoFireOn && !playermanger->ammo[Ammo::AutoGun].empty) LockOn(hud);
  } else if (IsScenery(*hit->object)) {
    PaintReticle(gunAim, kOffTargetScale, false);
    // Only looking away at the ground or a fence loses the lock; a swing between enemies keeps it.
    if (playermanger->AutomaticGun) {
      hud.SetLockOnGauge(0.0f);
      hud.ShowLockOnText("");
      effects.ShowFiring(false);
    }
  }
}

void GunScript::LockOn(CombatHud& hud) {
  // The HUD's gauge itself holds the lock progress: a frame of 0.1 s adds 0.05, and the cap keeps
  // it at 1 while the target stays in sight.
  const float fill = std::min(hud.LockOnGauge() + time().deltaTime() * kLockOnRate, 1.0f);
  hud.SetLockOnGauge(fill);
  if (fill < 1.0f) return;
  hud.ShowLockOnText(lockedText);
  if (playermanger->closetEnemy) AutomaticFire();
}

void GunScript::Spin() {
  // A full turn at 500 degrees per second takes about 0.72 s; the clamp makes the last step land
  // on targetvalue, which sets activated and ends the calls.
  value = std::min(value + time().deltaTime() * speed, targetvalue);
  const glm::vec3 euler = transform().localEulerAngles();
  transform().setLocalEulerAngles({euler.x, value, euler.z});
  activated = value >= targetvalue;
}

bool GunScript::Ready() {
  if (time().time() < nextfire) return false;
  // A true answer also books the next shot, so callers ask last, once they have something to hit.
  nextfire = time().time() + firerate;
  return true;
}

void GunScript::AutomaticFire() {
  const auto hit = LookAlong(fireOrigin, sphereRadius, maxDistance, layerMask);
  if (!hit) return;
  if (IsScenery(*hit->object)) {
    effects.ShowFiring(false);
    return;
  }
  if (!IsFoe(*hit->object) || !Ready()) return;
  effects.ShowFiring(true);
  effects.Shot(*this, *hit, kImpactSeconds);
  const bool last = playermanger->ammo.Spend(Ammo::AutoGun, store());
  Hud()->ShowAutoGunBullets(playermanger->ammo[Ammo::AutoGun].count);
  // Switching automatic fire off here keeps CheckAim from calling LockOn again; the last bullet
  // still does its damage below.
  if (last) {
    effects.ShowFiring(false);
    playermanger->autoFireOn = false;
  }
  DamageTarget(*hit->object, damage);
}

void GunScript::ManualFire() {
  if (playermanger->ammo[Ammo::ManualGun].empty) {
    effects.ShowFiring(false);
    return;
  }
  const auto hit = LookAlong(fireOrigin, sphereRadius, range, layerMask);
  if (!hit || !Ready()) return;  // a shot at the open sky wastes no bullet
  effects.Shot(*this, *hit, kImpactSeconds);
  playermanger->ammo.Spend(Ammo::ManualGun, store());
  Hud()->ShowManualGunBullets(playermanger->ammo[Ammo::ManualGun].count);
  effects.ShowFiring(true);
  DamageTarget(*hit->object, damage);  // whatever it is: the player chose to shoot it
}

void GunScript::manualShot() { fire = true; }

void GunScript::manualShotstop() {
  fire = false;
  Invoke("Stopfireeffect", kFireEffectLingers);
}

void GunScript::Stopfireeffect() { effects.ShowFiring(false); }

}  // namespace mt
