// GManger: making the trucks of an event from their templates, the same way for race, xtreme
// and combat events: the opponents on their spawn points with their routes and markers, the
// player's truck on its own with the player's hands (or the autopilot) on it.
#include "gameplay/Autopilot.h"
#include "combat/PlayerManager.h"
#include "gameplay/GManger.h"
#include "gameplay/GMangerShared.h"
#include "gameplay/LevelData.h"
#include "gameplay/SavedIndex.h"
#include "gameplay/WeaponKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/PlayerDriver.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "race/CarPositioning.h"
#include "startup/RunWide.h"

namespace mt {
namespace {

/// The pose of a spawn point: its position and its local rotation angles.
glm::quat SpawnRotation(const engine::GameObject& point) {
  return engine::EulerToQuat(point.transform().localEulerAngles());
}

/// Opponent slot `slot` needs a template and an entry in each of the level's per-slot arrays.
bool SlotIsComplete(const std::vector<engine::ObjectTemplate>& templates, const LevelData& level, std::size_t slot) {
  return slot < templates.size() && templates[slot] && slot < level.EnemySpawnpoint.size() &&
         level.EnemySpawnpoint[slot] && slot < level.waypointscontainers.size() &&
         slot < level.currentwaypoint.size() && slot < level.enemypos.size();
}

}  // namespace

engine::GameObject* SpawnOpponentCar(GManger& gm, const LevelData& level, std::size_t slot,
                                     const std::vector<engine::ObjectTemplate>& templates) {
  if (!SlotIsComplete(templates, level, slot)) {
    engine::log::Warn("GManger: opponent slot ", slot, " lacks a template, spawn point, route or markers; ",
                      "no more opponents are spawned");
    return nullptr;
  }
  const engine::GameObject& point = *level.EnemySpawnpoint[slot];
  engine::GameObject& car = gm.scene().Instantiate(templates[slot], point.transform().position(), SpawnRotation(point));
  car.setTag("Enemy");
  if (auto* tracker = car.GetComponent<CarPositioning>()) tracker->markers = level.enemypos[slot].enemypossytem;
  if (auto* driver = car.GetComponent<engine::AIDriver>()) {
    driver->waypointsContainer = level.waypointscontainers[slot];
    driver->currentWaypoint = level.currentwaypoint[slot];
  } else {
    engine::log::Warn("GManger: opponent template ", slot, " has no computer driver");
  }
  car.SetActive(true);
  gm.Totalenemy.push_back(&car);
  return &car;
}

engine::GameObject* SpawnPlayerCar(GManger& gm, const LevelData& level,
                                   const std::vector<engine::ObjectTemplate>& templates, std::string_view indexKey) {
  const auto index = CheckedIndex(gm.store().GetInt(indexKey), templates.size(), indexKey);
  if (!index || !templates[*index] || !level.playerspawnPoint) {
    engine::log::Warn("GManger: no truck template for \"", indexKey, "\" or no player spawn point; ",
                      "the player's truck is missing");
    return nullptr;
  }
  const engine::GameObject& point = *level.playerspawnPoint;
  engine::GameObject& car = gm.scene().Instantiate(templates[*index], point.transform().position(), SpawnRotation(point));
  gm.currentvehicle = &car;
  car.setName("playercar");
  car.setTag("Player");
  if (auto* tracker = car.GetComponent<CarPositioning>()) tracker->markers = level.playerposSystem;
  if (auto* controller = car.GetComponent<engine::CarController>()) {
    gm.playerCameraDistance = controller->cameraDistance();
    if (gm.mobileButton) gm.mobileButton->car = controller;  // the on-screen buttons drive this truck
  }
  engine::VehicleSettings::Get().handling = engine::HandlingPreset::SemiArcade;
  return &car;
}

void DriveWithPlayersHands(GManger& gm, engine::GameObject& car, const LevelData& level) {
  // The keyboard, pad and touch drive the truck; its nitro and reset keys press the HUD's
  // nitro and reset buttons. The hands are always wired, so the autopilot can hand the truck
  // back mid-event.
  auto& driver = car.AddComponent<engine::PlayerDriver>();
  engine::Ref<GManger> manager(&gm);
  driver.onNitro.push_back([manager] {
    if (manager) manager->Onnitro();
  });
  driver.onReset.push_back([manager] {
    if (manager) manager->CarResetBtn();
  });
  if (car.GetComponent<PlayerManager>()) car.AddComponent<WeaponKeys>();
  if (RunWide().autopilot) Autopilot::TakeOver(car, level);
}

}  // namespace mt
