// Stunt_gManager: the damage of impacts, the stunt-object touches, the reset after a fall and
// the failed course.
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "stunt/StuntLevelData.h"
#include "startup/HudWidgets.h"
#include "stunt/Stunt_gManager.h"

namespace mt {
namespace {

constexpr float kDamagePopupSeconds = 2.0f;
constexpr float kResetStepSeconds = 0.5f;
constexpr float kFailedScreenSeconds = 3.0f;

}  // namespace

void Stunt_gManager::Damage_Set(int i) {
  damage += i;
  ShowObject(Damage, true, "Damage");
  SetLabel(damagevalue, std::to_string(i), "damagevalue");
  // Each impact hides the pop-up 2 s after it: quick impacts show the latest amount and the
  // pop-up goes 2 s after the first of them.
  Invoke("HideDamagePnl", kDamagePopupSeconds);
}

void Stunt_gManager::HideDamagePnl() { ShowObject(Damage, false, "Damage"); }

void Stunt_gManager::Hitcheck(int i) {
  hit -= i;
  if (hit < 0) {
    hit = 0;
    missionLose();
  }
  SetLabel(hittxt, std::to_string(hit), "hittxt");
}

void Stunt_gManager::CarRest() {
  SetTruckControl(false);
  Invoke("PutBackAtStart", kResetStepSeconds);
}

void Stunt_gManager::PutBackAtStart() {
  const StuntLevelData* level = CurrentLevelData();
  if (currentvehicle && level && level->playerspawnPoint) {
    // The pose only: the truck keeps its velocity, as a reset fence catches it mid-fall.
    const engine::Transform& point = level->playerspawnPoint->transform();
    const glm::quat pose = engine::EulerToQuat(point.localEulerAngles());
    if (auto* body = currentvehicle->GetComponent<engine::Rigidbody>()) body->Teleport(point.position(), pose);
    else currentvehicle->transform().setPositionAndRotation(point.position(), pose);
  } else {
    engine::log::Warn("Stunt_gManager: no truck or start point to put the truck back to");
  }
  Invoke("ReturnControls", kResetStepSeconds);
}

void Stunt_gManager::ReturnControls() {
  if (!ended_) SetTruckControl(true);
}

void Stunt_gManager::missionLose() {
  if (ended_) return;
  ended_ = true;
  SetTruckControl(false);
  Invoke("missionFailed", kFailedScreenSeconds);
}

void Stunt_gManager::missionFailed() {
  ShowObject(canvas, false, "canvas");
  ShowObject(gameplyUI, false, "gameplyUI");
  ShowObject(raceFinishscreen, true, "raceFinishscreen");
  ShowObject(finishRewards, false, "finishRewards");
  ShowObject(FinishButtons, true, "FinishButtons");
  Lang_localization_MissionFailed();
  SetLabel(playernamefinal, DriverName(), "playernamefinal");
  ShowObject(nextRacebutton, false, "nextRacebutton");
}

}  // namespace mt
