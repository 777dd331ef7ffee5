// An enemy truck on the track: laps and the stop at the end, the finish line, position markers,
// mines and water.
#include <optional>

#include "combat/CombatEvents.h"
#include "combat/Damageable.h"
#include "combat/EnemyManager.h"
#include "combat/EnemyWeapon.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Renderers.h"
#include "platform/vehicle/Vehicle.h"
#include "platform/vehicle/VehicleSettings.h"
#include "race/CarPositioning.h"
#include "race/Water.h"

namespace mt {
namespace {

constexpr float kLapLockSeconds = 5.0f;  // one crossing of the lap line counts once
constexpr float kFreezeAfterStop = 5.0f;

}  // namespace

void EnemyManager::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (object.CompareTag("Lapcheck")) {
    if (lapcountercheck) CountLap();
  } else if (object.CompareTag("FinishLine")) {
    if (Rc_Controller) Rc_Controller->setEnabled(false);
    StopRacing(kFreezeAfterStop);
  } else if (object.CompareTag("ReloadPosSystem")) {
    ReloadPosSys();
  } else if (object.CompareTag("Mines")) {
    BlowUpMine(*this, gm.get(), object);
  }
}

void EnemyManager::CountLap() {
  const std::optional<RaceLevel> level = gm ? gm->CurrentRaceLevel() : std::nullopt;
  if (!level) return;
  ++lap;
  if (lap > level->laps) {
    lap = level->laps;
    if (Rc_Controller) Rc_Controller->canControl = false;
    StopRacing(kFreezeAfterStop);
  } else {
    ReloadPosSys();
  }
  lapcountercheck = false;
  Invoke("lapboolcheck", kLapLockSeconds);
}

void EnemyManager::StopRacing(float freezeAfter) {
  HidePlaceLabel();
  Invoke("FreezeEnemypos", freezeAfter);
  SetWeaponsOn(false);
}

void EnemyManager::SetWeaponsOn(bool on) {
  for (const auto* mount : {&Launcherobj, &barrelGun, &barrelGun2}) {
    if (!*mount) continue;
    for (EnemyWeapon* weapon : (*mount)->GetComponents<EnemyWeapon>()) weapon->setEnabled(on);
  }
}

void EnemyManager::OnTriggerStay(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Water")) return;
  // The handling preset is global: one enemy in water loosens every truck's tyres.
  engine::VehicleSettings::Get().handling = engine::HandlingPreset::Drift;
  const float speed = Rc_Controller ? Rc_Controller->speed() : 0.0f;
  StayInWater(Rb.get(), speed, watersplash,
              {{bodyTex.get(), gm ? gm->CarMud() : nullptr}, {TireMat.get(), gm ? gm->TireMud() : nullptr}});
}

void EnemyManager::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Water")) return;
  engine::VehicleSettings::Get().handling = engine::HandlingPreset::SemiArcade;
  LeaveWater(Rb.get(), watersplash);
}

void EnemyManager::ReloadPosSys() {
  for (const auto& marker : enemyposSystem)
    if (marker) marker->SetActive(true);
}

void EnemyManager::lapboolcheck() { lapcountercheck = true; }

void EnemyManager::FreezeEnemypos() {
  if (Rb) Rb->setConstraints(engine::kFreezePosition);
  HidePlaceLabel();
}

void EnemyManager::HidePlaceLabel() {
  if (carPos && carPos->postionText) carPos->postionText->gameObject().SetActive(false);
}

}  // namespace mt
