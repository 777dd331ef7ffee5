// The player's combat truck: start, the target and the turret every frame, hits and death.
// Its trigger volumes (pickups, mines, combat laps and checkpoints) are in PlayerManagerTrack.cpp.
#include "combat/PlayerManager.h"

#include <limits>

#include "combat/CombatEvents.h"
#include "combat/CombatHud.h"
#include "combat/EnemyManager.h"
#include "combat/HitSparks.h"
#include "combat/Sheild.h"
#include "combat/weapons/WeaponSight.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/vehicle/Vehicle.h"

namespace mt {
namespace {

constexpr float kWreckSeconds = 5.0f;  // the burning truck stays this long before it goes

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

float SquaredDistance(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 offset = a - b;
  return glm::dot(offset, offset);
}

}  // namespace

ArmedEvents* PlayerManager::armed() const { return dynamic_cast<ArmedEvents*>(gm.get()); }

void PlayerManager::Start() {
  PlayerRace_Manager::Start();
  nitroSource = carblastSound;
  ammo.LoadSaved(store());
  if (!armed()) {
    engine::log::Warn("PlayerManager: the scene manager runs no armed events; the spawner sets 'gm'");
    return;
  }
  // A truck built with less than full health shows it from the start.
  armed()->combatHud().ShowPlayerHealth(health.fraction, health.colour);
  if (carSheild) {
    if (auto* bubble = carSheild->GetComponent<Sheild>()) {
      bubble->Gm = armed();
      bubble->Pm = this;
    }
  }
}

void PlayerManager::Update() {
  if (closetEnemy) closetEnemyDist = glm::distance(transform().position(), closetEnemy->transform().position());
  if (guidedMissile) FindClosetEnemy();
  if (autoFireOn && !ammo[Ammo::AutoGun].empty) {
    FindClosetEnemy();
    checkgunPos();
    return;
  }
  GunFacesForward();
}

void PlayerManager::FindClosetEnemy() {
  const ArmedEvents* events = armed();
  if (!events) return;
  const auto enemies = events->LivingEnemies();
  const glm::vec3 here = transform().position();
  float best = std::numeric_limits<float>::infinity();
  for (const auto& candidate : enemies) {
    if (!candidate) continue;
    const float distance = SquaredDistance(candidate->transform().position(), here);
    if (distance >= best) continue;  // strictly nearer only: on a tie the earlier enemy stays
    best = distance;
    closetEnemy = candidate;
    const auto* target = candidate->GetComponent<EnemyManager>();
    if (!target) continue;
    SetShown(target->Enemytargetimage, true);
    for (const auto& other : enemies) {
      const auto* rival = other ? other->GetComponent<EnemyManager>() : nullptr;
      if (rival && rival->Carnumber != target->Carnumber) SetShown(rival->Enemytargetimage, false);
    }
  }
}

void PlayerManager::checkgunPos() {
  if (!closetEnemy) {
    GunFacesForward();
    return;
  }
  // The middle of its body: a truck's origin is down at its wheels, and a turret aimed there
  // looks at the road under it.
  const glm::vec3 target = AimPoint(*closetEnemy);
  if (_ActivatedGun) _ActivatedGun->transform().LookAt(target);
  if (Gun_Yaxes) Gun_Yaxes->transform().LookAt(target);
}

void PlayerManager::GunFacesForward() {
  const glm::quat ahead(1.0f, 0.0f, 0.0f, 0.0f);
  if (_ActivatedGun) _ActivatedGun->transform().setLocalRotation(ahead);
  if (Gun_Yaxes) Gun_Yaxes->transform().setLocalRotation(ahead);
}

void PlayerManager::Damage(float amount) {
  if (!shield) ThrowHitSparks(*this, sparkEffect);  // the bubble takes the hit unseen
  const bool down = health.Hit(shield ? 0.0f : amount);
  ArmedEvents* events = armed();
  if (events) events->combatHud().ShowPlayerHealth(health.fraction, health.colour);
  if (down) Die();
}

void PlayerManager::Die() {
  // A hit on the burning truck plays the whole end again, as the first one did.
  die = true;
  SetShown(fire, true);
  SetControl(false);
  if (carblastSound) carblastSound->Play();
  SetShown(carSheild, false);
  if (ArmedEvents* events = armed()) {
    events->combatHud().ShowShieldSlider(false);
    events->missionLose();
  }
  scene().Destroy(gameObject(), kWreckSeconds);
}

void PlayerManager::FreezeOpponents() {
  if (ArmedEvents* events = armed()) events->FreezeEnemyPosEnemyMode();
}

}  // namespace mt
