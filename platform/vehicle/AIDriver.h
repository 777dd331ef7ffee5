#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/vehicle/RouteDriver.h"
#include "platform/vehicle/WaypointContainer.h"

namespace engine {

class CarController;

/// The computer driver: follows a waypoint container from a start waypoint, slows for corners,
/// gets itself unstuck. Drives opponents and, as autopilot, the player's truck. It sits on the
/// truck's object and writes only that truck's CarController::input (and never while switched
/// off: disabling it leaves a neutral input once). It reads the route when it starts, and
/// again whenever `waypointsContainer` is pointed at another route.
class AIDriver : public Component {
 public:
  Ref<WaypointContainer> waypointsContainer;
  /// The waypoint it heads for; moves on as they are passed (game code may set it, e.g. after
  /// putting the truck back on the track).
  int currentWaypoint = 0;
  /// Lateral grip the driver plans corners with (m/s^2); lower is more careful. The drift
  /// preset's looser tyres lower it further.
  float cornerGrip = 9.0f;

  /// Waypoints passed since the start (counts up across laps).
  int waypointsPassed() const { return driver_.passed(); }
  int laps() const { return driver_.laps(); }
  /// An open route has been driven to its end; the truck is held there.
  bool finished() const { return driver_.finished(); }

  void Start() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  void LoadRoute();
  Ref<CarController> car_;
  const WaypointContainer* loadedRoute_ = nullptr;
  RouteDriver driver_;
};

}  // namespace engine
