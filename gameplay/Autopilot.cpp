#include "gameplay/Autopilot.h"

#include "gameplay/LevelData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/PlayerDriver.h"
#include "platform/vehicle/Vehicle.h"

namespace mt {

bool Autopilot::Attach(engine::GameObject& truck, const LevelData& level) {
  if (!level.playerRoute) {
    engine::log::Warn("autopilot: level '", level.gameObject().name(), "' has no player route; driving by hand");
    return false;
  }
  auto* driver = truck.GetComponent<engine::AIDriver>();
  if (!driver) driver = &truck.AddComponent<engine::AIDriver>();
  driver->waypointsContainer = level.playerRoute;
  driver->currentWaypoint = 0;
  driver->setEnabled(true);
  if (auto* hands = truck.GetComponent<engine::PlayerDriver>()) hands->setEnabled(false);
  engine::log::Info("autopilot drives '", truck.name(), "'");
  return true;
}

}  // namespace mt
