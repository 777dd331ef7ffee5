// An enemy truck: start, engine by level, hits and destruction, and the removal of the wreck.
// What it does on the track beyond the race opponent (mines, water, its weapons at the stop) is
// in EnemyManagerTrack.cpp.
#include "combat/EnemyManager.h"

#include "combat/CombatEvents.h"
#include "combat/CombatHud.h"
#include "combat/EnemySpeedRules.h"
#include "combat/HealthBar.h"
#include "combat/HitSparks.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Material.h"
#include "platform/vehicle/Vehicle.h"
#include "startup/DeviceTier.h"

namespace mt {
namespace {

constexpr float kWreckSeconds = 2.0f;  // a destroyed truck burns this long before it goes
constexpr float kDeathLift = 2.0f;     // the upward kick of the killing blast, m/s
constexpr float kFreezeAfterStop = 5.0f;  // after the finish line as after its last lap

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

EnemyManager::EnemyManager() {
  DefineRoutine("Destroybody", &EnemyManager::Destroybody);
  // An armed truck rolls on longer than a race opponent before it stands.
  freezeAfterLastLap = kFreezeAfterStop;
  freezeAfterFinishLine = kFreezeAfterStop;
}

ArmedEvents* EnemyManager::armed() const { return dynamic_cast<ArmedEvents*>(gm.get()); }

void EnemyManager::Start() {
  if (carMat) carMat->setMainTexture(enemytex);
  EnemyRace_Manager::Start();
}

std::optional<EnemyRace_Manager::EngineChoice> EnemyManager::EngineForEvent() const {
  const std::optional<EngineStep> step = EnemyEngineStep(gm->RaceLevelIndex());
  if (!step) return std::nullopt;
  return EngineChoice{static_cast<std::size_t>(step->torque), static_cast<std::size_t>(step->topSpeed)};
}

void EnemyManager::Damage(float amount) {
  ThrowHitSparks(*this, hitSparks);
  const bool down = health.Hit(amount);
  if (EnemyHealth) EnemyHealth->Show(health.fraction, health.colour);
  if (!down) return;
  Enemydie = true;
  Destruction();
}

void EnemyManager::Destruction() {
  if (ArmedEvents* events = armed()) {
    if (carMat) carMat->setMainTexture(events->EnemyBodyTex());
    events->RemoveEnemy(gameObject());
  }
  if (destroySound) destroySound->Play();
  // Small devices keep the wreck for the rest of the event: no blast, no removal, no kill count.
  if (engine().systemMemoryMb() > kExplosionMemoryMb) {
    SetShown(explosion, true);
    if (!removalScheduled_) Invoke("Destroybody", kWreckSeconds);
    removalScheduled_ = true;
  }
  if (Rb) Rb->AddForce(transform().up() * kDeathLift, engine::ForceMode::VelocityChange);
  if (Rc_Controller) Rc_Controller->canControl = false;
  SetShown(barrelGun, false);
  SetShown(barrelGun2, false);
  SetShown(Launcherobj, false);
}

void EnemyManager::Destroybody() {
  scene().Destroy(gameObject());
  ArmedEvents* events = armed();
  if (!events) return;
  events->combatHud().ShowKills(events->CountEnemyDown());
  events->Enemydestroy();
}

void EnemyManager::enemyhide() {
  if (ArmedEvents* events = armed()) events->Enemydestroy();
}

void EnemyManager::launcherdestroysound() {
  if (!destroySound) return;
  destroySound->clip = launcherblast;
  destroySound->Play();
}

}  // namespace mt
