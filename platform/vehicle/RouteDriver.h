#pragma once
// The computer driver's head, as plain arithmetic: pure pursuit along a route of waypoints,
// a target speed from the curvature ahead, and a way out when the truck is stuck. No
// components here, so the bare-Bullet benchmark drives with exactly this.
#include <vector>

#include <glm/glm.hpp>

#include "platform/vehicle/DriveInput.h"

namespace engine {

/// Where the truck is: its origin, its nose direction and its speed along the nose (m/s).
struct RoutePose {
  glm::vec3 position{0.0f};
  glm::vec3 forward{0.0f, 0.0f, 1.0f};
  float forwardSpeed = 0.0f;
};

/// What the driver plans with.
struct DriverLimits {
  float maxSpeed = 40.0f;       // m/s
  float wheelbase = 3.5f;       // m
  float steeringLock = 0.6f;    // rad the front wheels turn at full steer, at the present speed
  float cornerGrip = 9.0f;      // sideways acceleration it dares in corners, m/s^2
};

class RouteDriver {
 public:
  void SetRoute(std::vector<glm::vec3> points, bool closedLoop);
  bool hasRoute() const { return points_.size() >= 2; }
  std::size_t size() const { return points_.size(); }

  /// One physics step: counts the waypoints passed from `currentWaypoint` on (moving it along)
  /// and says what to do with the pedals and the wheel. While the truck is not `inControl`
  /// (a race countdown) standing still does not count as being stuck.
  DriveInput Drive(const RoutePose& pose, const DriverLimits& limits, int& currentWaypoint, float dt,
                   bool inControl = true);

  int passed() const { return passed_; }
  /// Whole rounds of a closed route since the start.
  int laps() const { return closed_ && !points_.empty() ? passed_ / static_cast<int>(points_.size()) : 0; }
  /// An open route's last waypoint has been passed: the driver holds the truck there.
  bool finished() const { return finished_; }

 private:
  int Next(int i) const;
  int Previous(int i) const;
  void CountPassed(const glm::vec3& position, int& currentWaypoint);
  bool HasPassed(const glm::vec3& position, int index) const;
  /// The point `distance` along the route ahead of the truck, which heads for `currentWaypoint`.
  glm::vec2 PointAhead(const glm::vec3& position, int currentWaypoint, float distance) const;
  float TargetSpeed(const glm::vec3& position, int currentWaypoint, float speed, float cornerGrip) const;
  DriveInput Recover(DriveInput input, float speed, float dt, bool inControl);

  std::vector<glm::vec3> points_;
  std::vector<float> curvature_;  // per waypoint, 1/m, smoothed
  std::vector<float> segment_;    // length from waypoint i to the next, m (ground plane)
  bool closed_ = true;
  int passed_ = 0;
  bool finished_ = false;
  float stuckTime_ = 0.0f;
  float reverseTime_ = 0.0f;
};

}  // namespace engine
