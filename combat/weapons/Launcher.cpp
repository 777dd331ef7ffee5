/*
 * Launches missiles on request and paints a reticle while either kind of missile is in use. Both
 * launch methods check stock and reload time, then go through Launch, spend one missile from their
 * own stock and refresh the count on the HUD. They share nextfire, so launching one kind also
 * delays the other. The missile is not steered from here once it has been spawned.
 */
#include "combat/weapons/Launcher.h"

#include "combat/CombatEvents.h"
#include "combat/CombatHud.h"
#include "combat/PlayerManager.h"
#include "combat/weapons/GunEffects.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace mt {
namespace {

constexpr float kAlertSeconds = 1.0f;
constexpr float kOnTargetScale = 0.14f, kOffTargetScale = 0.09f;

}  // namespace

Launcher::Launcher() {
  DefineRoutine("HideAlertMsg", &Launcher::HideAlertMsg);
  DefineRoutine("LauncherActivated", &Launcher::LauncherActivated);
}

void Launcher::Start() {
  if (!plyManager) plyManager = gameObject().GetComponentInParent<PlayerManager>();
  if (!plyManager) engine::log::Warn("Launcher '", gameObject().name(), "': no PlayerManager above it; it cannot launch");
}

CombatHud* Launcher::Hud() const {
  // Null without a truck or while the truck has no armed events, so callers test the result before
  // using it; a non-null result also proves plyManager is set.
  ArmedEvents* events = plyManager ? plyManager->armed() : nullptr;
  return events ? &events->combatHud() : nullptr;
}

void Launcher::Update() {
  if (plyManager && (plyManager->launcherbool || plyManager->guidedMissile)) CheckAim();
}

void Launcher::missilelaunch() {
  if (!Hud() || plyManager->ammo[Ammo::Missiles].empty || time().time() < nextfire) return;
  nextfire = time().time() + firerate;
  Launch(MissileSpawnpoint);
  plyManager->ammo.Spend(Ammo::Missiles, store());
  Missilestatus();
}

void Launcher::GuidedMissieLaunch() {
  CombatHud* hud = Hud();
  if (!hud) return;
  // The target must exist before its distance counts; 49.9 is in range and 50 is not.
  const bool inRange = plyManager->closetEnemy && plyManager->closetEnemyDist < kGuidedRange;
  if (plyManager->ammo[Ammo::GuidedMissiles].empty || time().time() < nextfire || !inRange) {
    hud->ShowAlert(outOfRangeText);
    Invoke("HideAlertMsg", kAlertSeconds);
    return;
  }
  nextfire = time().time() + firerate;
  Launch(GuidedMissileSpawnpoint);
  plyManager->ammo.Spend(Ammo::GuidedMissiles, store());
  Missilestatus();
}

void Launcher::Launch(const engine::Ref<engine::GameObject>& spawnpoint) {
  // An unset spawn point falls back to the launcher's own pose.
  const engine::Transform& at = spawnpoint ? spawnpoint->transform() : transform();
  if (missile) {
    engine::GameObject& made = scene().Instantiate(missile, at.position(), at.rotation());
    missile_instance = made.GetComponent<engine::Rigidbody>();
  } else {
    engine::log::Warn("Launcher '", gameObject().name(), "': no missile template; the launch is empty");
  }
  if (missilesound) missilesound->Play();
}

void Launcher::Missilestatus() const {
  CombatHud* hud = Hud();
  if (!hud) return;
  const Ammo shown = plyManager->guidedMissile ? Ammo::GuidedMissiles : Ammo::Missiles;
  hud->ShowMissiles(plyManager->ammo[shown].count);
}

void Launcher::HideAlertMsg() {
  // Runs a second after the alert, so the HUD is looked up again rather than kept from then.
  if (CombatHud* hud = Hud()) hud->ShowAlert("");
}

void Launcher::CheckAim() {
  const auto hit = LookAlong(fireOrigin, sphereRadius, range, layerMask);
  if (!hit) return;
  // Anything that is neither foe nor scenery leaves the reticle as it was last painted.
  if (IsFoe(*hit->object)) PaintReticle(LauncherAim, kOnTargetScale, true);
  else if (IsScenery(*hit->object)) PaintReticle(LauncherAim, kOffTargetScale, false);
}

void Launcher::LauncherActivated() {
  // A step may carry the roll past its end; the next call pulls it back and sets Activated. With
  // an end of 25 and steps of 10, the values are 10, 20, 30, then 25.
  if (value < targetvalue) {
    value += time().deltaTime() * speed;
  } else {
    value = targetvalue;
    Activated = true;
  }
  const glm::vec3 euler = transform().localEulerAngles();
  transform().setLocalEulerAngles({euler.x, euler.y, value});
}

}  // namespace mt
