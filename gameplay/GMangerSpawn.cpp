// Spawning the trucks of a race or xtreme event, freezing the opponents at the finish, the
// enemy-destroyed banner and the delayed object routines that trucks and props start.
#include "gameplay/Autopilot.h"
#include "gameplay/GManger.h"
#include "gameplay/GMangerShared.h"
#include "startup/HudWidgets.h"
#include "gameplay/LevelData.h"
#include "gameplay/SavedIndex.h"
#include "platform/core/Log.h"
#include "platform/input/PlayerDriver.h"
#include "platform/physics/Physics.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "race/CarPositioning.h"
#include "race/EnemyRace_Manager.h"
#include "race/PlayerRace_Manager.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

/// The pose of a spawn point: its position and its local rotation angles.
glm::quat SpawnRotation(const engine::GameObject& point) {
  return engine::EulerToQuat(point.transform().localEulerAngles());
}

/// Opponent slot `slot` needs a template and an entry in each of the level's per-slot arrays.
bool SlotIsComplete(const GManger& gm, const LevelData& level, std::size_t slot) {
  return slot < gm.enemyRaceCars.size() && gm.enemyRaceCars[slot] && slot < level.EnemySpawnpoint.size() &&
         level.EnemySpawnpoint[slot] && slot < level.waypointscontainers.size() &&
         slot < level.currentwaypoint.size() && slot < level.enemypos.size();
}

void WireOpponent(GManger& gm, const LevelData& level, std::size_t slot, engine::GameObject& car) {
  if (auto* manager = car.GetComponent<EnemyRace_Manager>()) {
    gm.enemyracemanager = manager;
    manager->Rc_Controller = car.GetComponent<engine::CarController>();
    manager->Rb = car.GetComponent<engine::Rigidbody>();
    manager->gm = &gm;
    manager->enemyposSystem = level.enemypos[slot].enemypossytem;
    if (auto* tracker = car.GetComponent<CarPositioning>()) tracker->markers = level.enemypos[slot].enemypossytem;
  } else {
    engine::log::Warn("GManger: opponent template ", slot, " has no EnemyRace_Manager");
  }
  if (auto* driver = car.GetComponent<engine::AIDriver>()) {
    driver->waypointsContainer = level.waypointscontainers[slot];
    driver->currentWaypoint = level.currentwaypoint[slot];
  } else {
    engine::log::Warn("GManger: opponent template ", slot, " has no computer driver");
  }
}

/// False when the slot cannot be spawned (and no later slot is tried).
bool SpawnOpponent(GManger& gm, const LevelData& level, std::size_t slot) {
  if (!SlotIsComplete(gm, level, slot)) {
    engine::log::Warn("GManger: opponent slot ", slot, " lacks a template, spawn point, route or markers; ",
                      "no more opponents are spawned");
    return false;
  }
  const engine::GameObject& point = *level.EnemySpawnpoint[slot];
  engine::GameObject& car =
      gm.scene().Instantiate(gm.enemyRaceCars[slot], point.transform().position(), SpawnRotation(point));
  car.setTag("Enemy");
  WireOpponent(gm, level, slot, car);
  car.SetActive(true);
  gm.Totalenemy.push_back(&car);
  return true;
}

void WritePlayerTexts(GManger& gm, const LevelData& level) {
  const PlayerRace_Manager& truck = *gm.racemanager;
  gm.ShowLaps(truck.lap, level.laps);
  gm.ShowStartCheckpoints(truck.checkpoint, level.checkpoints);
}

/// The player's keyboard, pad and touch drive the truck; its nitro and reset keys press the HUD's
/// nitro and reset buttons.
void AttachPlayerDriver(GManger& gm, engine::GameObject& car) {
  auto& driver = car.AddComponent<engine::PlayerDriver>();
  engine::Ref<GManger> manager(&gm);
  driver.onNitro.push_back([manager] {
    if (manager) manager->Onnitro();
  });
  driver.onReset.push_back([manager] {
    if (manager) manager->CarResetBtn();
  });
}

void SpawnPlayer(GManger& gm, const LevelData& level) {
  const auto index = CheckedIndex(gm.store().GetInt(keys::kSelectedRaceCar), gm.raceCars.size(),
                                  "saved \"selectedRaceCar\"");
  if (!index || !gm.raceCars[*index] || !level.playerspawnPoint) {
    engine::log::Warn("GManger: no race truck template or player spawn point; the player's truck is missing");
    return;
  }
  const engine::GameObject& point = *level.playerspawnPoint;
  engine::GameObject& car =
      gm.scene().Instantiate(gm.raceCars[*index], point.transform().position(), SpawnRotation(point));
  gm.currentvehicle = &car;
  car.setName("playercar");
  car.setTag("Player");
  gm.racemanager = car.GetComponent<PlayerRace_Manager>();
  if (!gm.racemanager) {
    engine::log::Warn("GManger: the race truck template has no PlayerRace_Manager");
    return;
  }
  gm.racemanager->gm = &gm;
  if (auto* tracker = car.GetComponent<CarPositioning>()) tracker->markers = level.playerposSystem;
  if (auto* controller = car.GetComponent<engine::CarController>()) {
    gm.playerCameraDistance = controller->cameraDistance();
    if (gm.mobileButton) gm.mobileButton->car = controller;  // the on-screen buttons drive this truck
  }
  gm.racemanager->PathGroup = level.Player_ResetSpawnPoint;
  engine::VehicleSettings::Get().handling = engine::HandlingPreset::SemiArcade;
  if (gm.loadingImage && !gm.loadingimg.empty()) gm.loadingImage->sprite = gm.loadingimg[0];
  if (ModeOf(gm) == EventMode::Race) WritePlayerTexts(gm, level);
  // The player's hands are always wired, so the autopilot can hand the truck back mid-event.
  AttachPlayerDriver(gm, car);
  if (RunWide().autopilot) Autopilot::TakeOver(car, level);
}

}  // namespace

void GManger::SpawnTrucks() {
  SelectLevel();
  const EventMode mode = ModeOf(*this);
  if (mode != EventMode::Race && mode != EventMode::Xtreme) {
    engine::log::Warn("GManger: trucks are spawned for race and xtreme events; \"Race\" is '",
                      store().GetString(keys::kRace), "'");
    return;
  }
  const LevelData* level = CurrentLevelData();
  if (!level) return;
  // The opponents first, so the player's truck is the last truck made.
  for (int slot = 0; slot < enemies; ++slot)
    if (!SpawnOpponent(*this, *level, static_cast<std::size_t>(slot))) break;
  SpawnPlayer(*this, *level);
  if (Rcam) Rcam->playerCar = currentvehicle;
  else engine::log::Warn("GManger: no driving camera 'Rcam' to follow the player's truck");
}

void GManger::FreezeEnemyPosRaceMode() {
  for (const auto& enemy : Totalenemy) {
    auto* manager = enemy ? enemy->GetComponent<EnemyRace_Manager>() : nullptr;
    if (!manager) continue;
    if (manager->Rc_Controller) manager->Rc_Controller->setEnabled(false);
    if (manager->Rb) manager->Rb->setConstraints(engine::kFreezePosition);
  }
}

void GManger::Enemydestroy() {
  ShowObject(enemydestroyedpannel, true, "enemydestroyedpannel");
  Invoke("enemyDestroypannel", 2.0f);
}

void GManger::enemyDestroypannel() { ShowObject(enemydestroyedpannel, false, "enemydestroyedpannel"); }

// The delayed object routines run on the component of whoever starts them, so they end with
// that truck or prop; after their wait they touch only their own argument.

engine::Sequence GManger::UnhideObject(engine::Ref<engine::GameObject> Obj) {
  co_await engine::WaitSeconds(5.0);
  if (Obj) Obj->SetActive(true);
}

engine::Sequence GManger::unHide_weapon(engine::Ref<engine::GameObject> weaPon) {
  co_await engine::WaitSeconds(20.0);
  if (weaPon) weaPon->SetActive(true);
}

engine::Sequence GManger::destroybarrel(engine::Ref<engine::GameObject> weaPon) {
  co_await engine::WaitSeconds(3.0);
  if (weaPon) weaPon->scene().Destroy(*weaPon);
}

}  // namespace mt
