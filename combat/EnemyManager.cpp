// An enemy truck: start, engine by level, hits and destruction, and the removal of the wreck.
// Its trigger volumes (laps, finish, markers, mines, water) are in EnemyManagerTrack.cpp.
#include "combat/EnemyManager.h"

#include "combat/CombatEvents.h"
#include "combat/CombatHud.h"
#include "combat/EnemySpeedRules.h"
#include "combat/HealthBar.h"
#include "combat/HitSparks.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Material.h"
#include "platform/vehicle/Vehicle.h"
#include "race/CarPositioning.h"
#include "startup/DeviceTier.h"

namespace mt {
namespace {

constexpr float kWreckSeconds = 2.0f;  // a destroyed truck burns this long before it goes
constexpr float kDeathLift = 2.0f;     // the upward kick of the killing blast, m/s

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

EnemyManager::EnemyManager() {
  DefineRoutine("lapboolcheck", &EnemyManager::lapboolcheck);
  DefineRoutine("FreezeEnemypos", &EnemyManager::FreezeEnemypos);
  DefineRoutine("Destroybody", &EnemyManager::Destroybody);
}

void EnemyManager::Start() {
  // The spawner hands these over; a truck placed in the scene by hand finds its own.
  if (!Rb) Rb = gameObject().GetComponent<engine::Rigidbody>();
  if (!Rc_Controller) Rc_Controller = gameObject().GetComponent<engine::CarController>();
  if (bodyTex) {
    bodyTex->setMainTexture(enemytex);
    bodyTex->SetTexture(engine::kDecalTex, nullptr);
  }
  if (TireMat) TireMat->SetTexture(engine::kDecalTex, nullptr);
  SetSpeed();
  carPos = gameObject().GetComponent<CarPositioning>();
  lap = 1;
}

void EnemyManager::SetSpeed() {
  if (!gm || !Rc_Controller) {
    engine::log::Warn("EnemyManager: no scene manager or car controller; the spawner sets both");
    return;
  }
  const std::optional<EngineStep> step = EnemyEngineStep(gm->RaceLevelIndex());
  if (!step) return;
  const auto torque = static_cast<std::size_t>(step->torque), top = static_cast<std::size_t>(step->topSpeed);
  if (torque >= torqueSpeed.size() || top >= _topspeed.size()) {
    engine::log::Warn("EnemyManager '", gameObject().name(), "': the template lists ", torqueSpeed.size(),
                      " torques and ", _topspeed.size(), " top speeds; its own engine is kept");
    return;
  }
  Rc_Controller->setEngineTorque(torqueSpeed[torque]);
  Rc_Controller->setMaxSpeed(_topspeed[top]);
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
  if (gm) {
    if (bodyTex) bodyTex->setMainTexture(gm->EnemyBodyTex());
    gm->RemoveEnemy(gameObject());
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
  if (!gm) return;
  gm->combatHud().ShowKills(gm->CountEnemyDown());
  gm->Enemydestroy();
}

void EnemyManager::enemyhide() {
  if (gm) gm->Enemydestroy();
}

void EnemyManager::launcherdestroysound() {
  if (!destroySound) return;
  destroySound->clip = launcherblast;
  destroySound->Play();
}

}  // namespace mt
