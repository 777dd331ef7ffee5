// Stunt_gManager: the course the saved keys pick, and the truck on its start point, driven by
// the player or, with the autopilot, by the computer along the course's line.
#include "platform/core/Log.h"
#include "platform/input/PlayerDriver.h"
#include "platform/store/SaveStore.h"
#include "platform/vehicle/Vehicle.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"
#include "stunt/StuntLevelData.h"
#include "stunt/StuntPlayer.h"
#include "stunt/Stunt_gManager.h"

namespace mt {
namespace {

/// The saved index when it selects an entry of a list of `count`; nothing (logged) otherwise.
std::optional<std::size_t> SavedEntry(int index, std::size_t count, const char* what) {
  if (index >= 0 && static_cast<std::size_t>(index) < count) return static_cast<std::size_t>(index);
  engine::log::Warn("Stunt_gManager: saved \"", what, "\" ", index, " is outside its list of ", count);
  return std::nullopt;
}

/// Follows the course's line with the computer driver instead of the player's hands.
void AttachAutopilot(engine::GameObject& truck, const StuntLevelData& level) {
  if (!level.playerRoute) {
    engine::log::Warn("autopilot: course '", level.gameObject().name(), "' has no line; driving by hand");
    truck.AddComponent<engine::PlayerDriver>();
    return;
  }
  auto& driver = truck.AddComponent<engine::AIDriver>();
  driver.waypointsContainer = level.playerRoute;
  driver.currentWaypoint = 0;
  if (auto* car = truck.GetComponent<engine::CarController>()) car->setMaxSpeed(level.autopilotSpeed);
  engine::log::Info("autopilot drives '", truck.name(), "'");
}

}  // namespace

StuntLevelData* Stunt_gManager::CurrentLevelData() const {
  if (currentlevel < 0 || static_cast<std::size_t>(currentlevel) >= Levels.size() || !Levels[static_cast<std::size_t>(currentlevel)])
    return nullptr;
  return Levels[static_cast<std::size_t>(currentlevel)]->GetComponent<StuntLevelData>();
}

void Stunt_gManager::SpawnTrucks() {
  currentlevel = store().GetInt(keys::kCurrentLevel);
  if (!SavedEntry(currentlevel, Levels.size(), "currentlevel")) {
    // A hand-edited save: the first course rather than an empty scene.
    currentlevel = 0;
    if (Levels.empty()) return;
  }
  StuntLevelData* level = CurrentLevelData();
  if (!level) {
    engine::log::Error("Stunt_gManager: course ", currentlevel, " has no StuntLevelData");
    return;
  }
  level->gameObject().SetActive(true);
  if (levelBuilder) levelBuilder->Build(*level);

  const auto truck = SavedEntry(store().GetInt(keys::kSelectedRaceCar), raceCars.size(), "selectedRaceCar");
  const std::size_t index = truck.value_or(0);
  if (index >= raceCars.size() || !raceCars[index] || !level->playerspawnPoint) {
    engine::log::Error("Stunt_gManager: no race truck template or start point; the truck is missing");
    return;
  }
  const engine::Transform& point = level->playerspawnPoint->transform();
  engine::GameObject& car =
      scene().Instantiate(raceCars[index], point.position(), engine::EulerToQuat(point.localEulerAngles()));
  car.setName("playercar");
  currentvehicle = &car;
  stuntplayer = car.GetComponent<StuntPlayer>();
  if (stuntplayer) stuntplayer->StuntMG = this;
  else engine::log::Warn("Stunt_gManager: the race truck template has no StuntPlayer");
  if (auto* controller = car.GetComponent<engine::CarController>(); controller && mobileButton)
    mobileButton->car = controller;  // the on-screen buttons drive this truck
  if (RunWide().autopilot) AttachAutopilot(car, *level);
  else car.AddComponent<engine::PlayerDriver>();
  SetTruckControl(false);  // the loading banner gives the controls
}

}  // namespace mt
