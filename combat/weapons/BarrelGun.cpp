/*
 * Fires the player's barrel gun while its button flag is up and repaints the reticle every frame.
 * The button methods only set the flag and clear the effect; Update does the shooting, drawing on
 * the ammunition and HUD reached through the truck.
 */
#include "combat/weapons/BarrelGun.h"

#include "combat/CombatEvents.h"
#include "combat/CombatHud.h"
#include "combat/PlayerManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace mt {
namespace {

constexpr float kImpactSeconds = 0.3f;
constexpr float kBarrelNotchDegrees = 14.0f;
constexpr float kOnTargetScale = 0.2f, kOffTargetScale = 0.13f;

}  // namespace

void BarrelGun::Start() {
  if (!plymanager) plymanager = gameObject().GetComponentInParent<PlayerManager>();
  if (!plymanager) engine::log::Warn("BarrelGun '", gameObject().name(), "': no PlayerManager above it; it cannot fire");
}

void BarrelGun::Update() {
  if (fire) Fire();
  CheckAim();
}

void BarrelGun::Fire() {
  ArmedEvents* events = plymanager ? plymanager->armed() : nullptr;
  if (!events) return;
  if (plymanager->ammo[Ammo::BarrelGun].empty) {
    // The button may still be held when the last round goes, so the effect is put out here.
    effects.ShowFiring(false);
    return;
  }
  effects.ShowFiring(true);
  const auto hit = LookAlong(fireOrigin, sphereRadius, range, layerMask);
  // Without a hit no round is spent and the cooldown does not restart.
  if (!hit || time().time() < nextfire) return;
  nextfire = time().time() + firerate;
  if (barrelRoll) barrelRoll->transform().Rotate({0.0f, 0.0f, kBarrelNotchDegrees});
  effects.Shot(*this, *hit, kImpactSeconds);
  plymanager->ammo.Spend(Ammo::BarrelGun, store());
  events->combatHud().ShowBarrelGunBullets(plymanager->ammo[Ammo::BarrelGun].count);
  DamageTarget(*hit->object, damage);
}

void BarrelGun::CheckAim() {
  const auto hit = LookAlong(fireOrigin, sphereRadius, range, layerMask);
  // With nothing in the cast the reticle keeps its last scale and colour.
  if (!hit) return;
  if (IsFoe(*hit->object)) PaintReticle(BarrelAim, kOnTargetScale, true);
  else if (IsScenery(*hit->object)) PaintReticle(BarrelAim, kOffTargetScale, false);
}

void BarrelGun::manualShot() { fire = true; }

void BarrelGun::manualShotstop() {
  fire = false;
  effects.ShowFiring(false);
}

}  // namespace mt
