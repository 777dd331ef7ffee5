/*
 * Drives a missile from release to blast. Enabling it looks up the truck, the armed events and the
 * body, and schedules the release; after that each physics step picks a heading and pushes. The
 * truck's guidedMissile flag is read anew every step, so changing it affects missiles already in
 * flight.
 */
#include "combat/weapons/MissileFunc.h"

#include "combat/CombatEvents.h"
#include "combat/Damageable.h"
#include "combat/EnemyManager.h"
#include "combat/PlayerManager.h"
#include "combat/weapons/MissileBlast.h"
#include "combat/weapons/WeaponSight.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

namespace mt {

int UnguidedMissileDamage(int level) {
  // The middle combat levels field tougher crowds; missiles there hit for less.
  if (level >= 41 && level <= 56) return 18;
  return 30;
}

MissileFunc::MissileFunc() { DefineRoutine("DelayFlsss", &MissileFunc::DelayFlsss); }

void MissileFunc::OnEnable() {
  gm = scene().FindObjectOfType<ArmedEvents>();
  pm = scene().FindObjectOfType<PlayerManager>();
  MissileRigid = gameObject().GetComponent<engine::Rigidbody>();
  if (pm) TargetEnemy = pm->closetEnemy;
  Invoke("DelayFlsss", kReleaseSeconds);
}

void MissileFunc::DelayFlsss() {
  if (MissileRigid) MissileRigid->setConstraints(engine::kFreezeNone);
}

void MissileFunc::FixedUpdate() {
  if (!pm || !MissileRigid) return;
  // The truck's choice is copied each step, so a guided missile follows a change of target.
  TargetEnemy = pm->closetEnemy;
  if (pm->guidedMissile) {
    if (!TargetEnemy) return;  // nothing to home on: it coasts this step
    transform().LookAt(AimPoint(*TargetEnemy));
  } else if (gm) {
    damage = UnguidedMissileDamage(gm->RaceLevelIndex());
  }
  // The turn comes first, so the push already points along the new heading.
  MissileRigid->AddForce(transform().forward() * kThrust);
}

void MissileFunc::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& mine = other.gameObject();
  if (!mine.CompareTag("Mines")) return;
  auto* prop = mine.GetComponent<Damageable>();
  if (!prop) return;
  damage = kMineDamage;
  prop->Damage(static_cast<float>(kMineDamage));  // and the missile flies on
}

void MissileFunc::OnCollisionEnter(const engine::Collision& collision) {
  if (exploded_ || !collision.gameObject) return;
  engine::GameObject& hit = *collision.gameObject;
  // Touching anything else leaves exploded_ unset, so the missile can still go off later.
  if (!hit.CompareTag("Enemy") && !hit.CompareTag("Ground") && !hit.CompareTag("Fence")) return;
  exploded_ = true;
  if (gm) gm->PlayMissileSound();
  if (auto* enemy = hit.GetComponent<EnemyManager>()) enemy->Damage(static_cast<float>(damage));
  BlowUp(*this, explosion);
}

}  // namespace mt
