#include "gameplay/Autopilot.h"

#include <glm/glm.hpp>

#include "combat/PlayerManager.h"
#include "gameplay/AutoGunner.h"
#include "gameplay/LevelData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/PlayerDriver.h"
#include "platform/vehicle/Vehicle.h"

namespace mt {
namespace {

/// The waypoint the truck should head for: the nearest one, or the one after it when the truck
/// is already beyond it along the route.
int WaypointAhead(const std::vector<glm::vec3>& points, bool closedLoop, const glm::vec3& at) {
  if (points.empty()) return 0;
  std::size_t nearest = 0;
  for (std::size_t i = 1; i < points.size(); ++i)
    if (glm::distance(points[i], at) < glm::distance(points[nearest], at)) nearest = i;
  const bool last = nearest + 1 == points.size();
  if (last && !closedLoop) return int(nearest);
  const glm::vec3& next = points[last ? 0 : nearest + 1];
  const bool beyond = glm::dot(at - points[nearest], next - points[nearest]) > 0.0f;
  return beyond ? int(last ? 0 : nearest + 1) : int(nearest);
}

AutoGunner& GunnerOf(engine::GameObject& truck) {
  if (auto* gunner = truck.GetComponent<AutoGunner>()) return *gunner;
  return truck.AddComponent<AutoGunner>();
}

}  // namespace

bool Autopilot::TakeOver(engine::GameObject& truck, const LevelData& level) {
  if (!level.playerRoute) {
    engine::log::Warn("autopilot: level '", level.gameObject().name(), "' has no player route; driving by hand");
    return false;
  }
  auto* driver = truck.GetComponent<engine::AIDriver>();
  if (!driver) driver = &truck.AddComponent<engine::AIDriver>();
  // Not the route's first waypoint: an open route begins on the road behind the grid, and the
  // truck would turn round and drive back to it.
  const engine::WaypointContainer& route = *level.playerRoute;
  driver->waypointsContainer = level.playerRoute;
  driver->currentWaypoint = WaypointAhead(route.Points(), route.closedLoop, truck.transform().position());
  driver->setEnabled(true);
  if (auto* hands = truck.GetComponent<engine::PlayerDriver>()) hands->setEnabled(false);
  if (truck.GetComponent<PlayerManager>()) GunnerOf(truck).setEnabled(true);
  engine::log::Info("autopilot drives '", truck.name(), "'");
  return true;
}

void Autopilot::Release(engine::GameObject& truck) {
  if (auto* driver = truck.GetComponent<engine::AIDriver>()) driver->setEnabled(false);
  if (auto* hands = truck.GetComponent<engine::PlayerDriver>()) hands->setEnabled(true);
  if (auto* gunner = truck.GetComponent<AutoGunner>()) gunner->setEnabled(false);
  engine::log::Info("autopilot hands '", truck.name(), "' back to the player");
}

}  // namespace mt
