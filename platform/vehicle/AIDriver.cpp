/*
 * Each physics step this turns the truck's pose, speed and tyre grip into limits for the route
 * driver, and writes the answer into the controller's input. The route is handed over in Start and
 * again when the container pointer changes; edits inside the same container are not noticed.
 */
#include "platform/vehicle/AIDriver.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/DriveModel.h"
#include "platform/vehicle/TruckSetup.h"
#include "platform/vehicle/VehicleSettings.h"

namespace engine {
namespace {

// Of the tyres' grip, the share the driver dares to use in a corner.
constexpr float kGripShare = 0.85f;
constexpr float kGravity = 9.81f;

}  // namespace

void AIDriver::Start() {
  car_ = gameObject().GetComponent<CarController>();
  LoadRoute();
}

void AIDriver::LoadRoute() {
  const WaypointContainer* route = waypointsContainer.get();
  loadedRoute_ = route;
  // SetRoute also zeroes the lap and finish progress, while currentWaypoint keeps its value.
  if (route) driver_.SetRoute(route->Points(), route->closedLoop);
  else driver_.SetRoute({}, true);
}

void AIDriver::FixedUpdate() {
  CarController* car = car_.get();
  if (!car) return;
  if (waypointsContainer.get() != loadedRoute_) LoadRoute();
  const Transform& t = transform();
  const RoutePose pose{t.position(), t.forward(), car->forwardSpeed()};
  const TyreGrip grip = GripFor(car->tuning, VehicleSettings::Get().handling);
  const float wheelbase = 2.0f * car->tuning.wheelHardPoint.z;
  // Speeds go over in m/s, so 90 km/h becomes 25. A weaker-axle grip of 1.0 allows 0.85 * 9.81 =
  // 8.34 m/s^2, which undercuts the default cornerGrip of 9.
  const DriverLimits limits{car->maxSpeed() / 3.6f, wheelbase,
                            DriveModel::SteeringLock(pose.forwardSpeed, car->tuning.maxSteerAngle, wheelbase),
                            std::min(cornerGrip, kGripShare * kGravity * std::min(grip.front, grip.rear))};
  car->input = driver_.Drive(pose, limits, currentWaypoint, time().fixedDeltaTime(), car->canControl);
}

void AIDriver::OnDisable() {
  if (CarController* car = car_.get()) car->input = DriveInput{};
}

}  // namespace engine
