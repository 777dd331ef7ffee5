#include "platform/vehicle/RouteDriver.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kBrakingDecel = 6.0f;    // m/s^2 the driver plans to brake with
constexpr float kReactionTime = 0.5f;    // s of driving before the brakes bite
constexpr float kPlanBeyond = 30.0f;     // m looked at past the braking distance
constexpr float kReachRadius = 4.0f;     // m: this close, a waypoint counts as passed
constexpr float kCurvatureWindow = 3.0f;  // m either side over which corners are smoothed
constexpr float kStuckSpeed = 1.0f;
constexpr float kStuckTime = 2.0f;
constexpr float kReverseTime = 1.5f;

glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

glm::vec2 Direction(const glm::vec2& from, const glm::vec2& to) {
  const glm::vec2 d = to - from;
  const float length = glm::length(d);
  return length > 1e-6f ? d / length : glm::vec2(0.0f);
}

/// Curvature of the circle through three points (1/m); zero when they are in a line.
float CircleCurvature(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
  const float ab = glm::length(b - a), bc = glm::length(c - b), ca = glm::length(a - c);
  const glm::vec2 u = b - a, w = c - b;
  const float twiceArea = std::abs(u.x * w.y - u.y * w.x);
  const float product = ab * bc * ca;
  return product > 1e-6f ? 2.0f * twiceArea / product : 0.0f;
}

}  // namespace

int RouteDriver::Next(int i) const {
  const int n = static_cast<int>(points_.size());
  return closed_ ? (i + 1) % n : std::min(i + 1, n - 1);
}

int RouteDriver::Previous(int i) const {
  const int n = static_cast<int>(points_.size());
  return closed_ ? (i + n - 1) % n : std::max(i - 1, 0);
}

void RouteDriver::SetRoute(std::vector<glm::vec3> points, bool closedLoop) {
  points_ = std::move(points);
  closed_ = closedLoop;
  passed_ = 0;
  finished_ = false;
  stuckTime_ = reverseTime_ = 0.0f;
  const int n = static_cast<int>(points_.size());
  segment_.assign(points_.size(), 0.0f);
  std::vector<float> raw(points_.size(), 0.0f);
  for (int i = 0; i < n; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const int next = Next(i), previous = Previous(i);
    if (next != i) segment_[at] = glm::length(Flat(points_[static_cast<std::size_t>(next)]) - Flat(points_[at]));
    if (next != i && previous != i)
      raw[at] = CircleCurvature(Flat(points_[static_cast<std::size_t>(previous)]), Flat(points_[at]),
                                Flat(points_[static_cast<std::size_t>(next)]));
  }
  // Dense routes (a point every metre) make every tiny wiggle a corner: average over a few metres.
  curvature_.assign(points_.size(), 0.0f);
  for (int i = 0; i < n; ++i) {
    float sum = raw[static_cast<std::size_t>(i)];
    int count = 1;
    float ahead = 0.0f;
    for (int j = i, k = Next(j); k != j && k != i; j = k, k = Next(k)) {
      ahead += segment_[static_cast<std::size_t>(j)];
      if (ahead > kCurvatureWindow) break;
      sum += raw[static_cast<std::size_t>(k)];
      ++count;
    }
    float behind = 0.0f;
    for (int j = i, k = Previous(j); k != j && k != i; j = k, k = Previous(k)) {
      behind += segment_[static_cast<std::size_t>(k)];
      if (behind > kCurvatureWindow) break;
      sum += raw[static_cast<std::size_t>(k)];
      ++count;
    }
    curvature_[static_cast<std::size_t>(i)] = sum / static_cast<float>(count);
  }
}

bool RouteDriver::HasPassed(const glm::vec3& position, int index) const {
  const auto at = static_cast<std::size_t>(index);
  const glm::vec2 p = Flat(position), w = Flat(points_[at]);
  const float distance = glm::length(p - w);
  if (distance < kReachRadius) return true;
  const int previous = Previous(index), next = Next(index);
  const glm::vec2 in = previous != index ? Direction(Flat(points_[static_cast<std::size_t>(previous)]), w) : glm::vec2(0.0f);
  const glm::vec2 out = next != index ? Direction(w, Flat(points_[static_cast<std::size_t>(next)])) : glm::vec2(0.0f);
  // Passed once the truck is beyond the line through the waypoint that halves the turn there
  // (for a hairpin, the line across the way in).
  glm::vec2 across = in + out;
  if (glm::length(across) < 1e-3f) across = in;
  if (glm::length(across) < 1e-6f) return false;
  const float legs = std::max(segment_[static_cast<std::size_t>(previous)], segment_[at]);
  const float reach = std::max(15.0f, 0.6f * legs);
  return glm::dot(p - w, glm::normalize(across)) > 0.0f && distance < reach;
}

void RouteDriver::CountPassed(const glm::vec3& position, int& currentWaypoint) {
  const int n = static_cast<int>(points_.size());
  currentWaypoint = ((currentWaypoint % n) + n) % n;
  for (int guard = 0; guard < n && !finished_; ++guard) {
    if (!HasPassed(position, currentWaypoint)) return;
    ++passed_;
    if (!closed_ && currentWaypoint == n - 1) finished_ = true;
    else currentWaypoint = Next(currentWaypoint);
  }
}

glm::vec2 RouteDriver::PointAhead(const glm::vec3& position, int currentWaypoint, float distance) const {
  const glm::vec2 here = Flat(position);
  int target = currentWaypoint;
  glm::vec2 from = here;
  if (const int previous = Previous(target); previous != target) {
    // Start from the truck's place along the leg it is on, so it steers back onto the route.
    const glm::vec2 a = Flat(points_[static_cast<std::size_t>(previous)]);
    const glm::vec2 leg = Flat(points_[static_cast<std::size_t>(target)]) - a;
    const float length2 = glm::dot(leg, leg);
    const float t = length2 > 1e-6f ? std::clamp(glm::dot(here - a, leg) / length2, 0.0f, 1.0f) : 1.0f;
    from = a + t * leg;
  }
  float left = distance;
  for (std::size_t guard = 0; guard <= points_.size(); ++guard) {
    const glm::vec2 to = Flat(points_[static_cast<std::size_t>(target)]);
    const float d = glm::length(to - from);
    if (d >= left) return from + (to - from) * (left / d);
    left -= d;
    from = to;
    const int next = Next(target);
    if (next == target) break;  // the end of an open route
    target = next;
  }
  return from;
}

float RouteDriver::TargetSpeed(const glm::vec3& position, int currentWaypoint, float speed, float cornerGrip) const {
  const float v = std::max(speed, 0.0f);
  const float margin = kReactionTime * v;
  const float horizon = v * v / (2.0f * kBrakingDecel) + margin + kPlanBeyond;
  const int n = static_cast<int>(points_.size());
  float distance = glm::length(Flat(points_[static_cast<std::size_t>(currentWaypoint)]) - Flat(position));
  float best = std::numeric_limits<float>::max();
  int i = currentWaypoint;
  for (int guard = 0; guard < n; ++guard) {
    const auto at = static_cast<std::size_t>(i);
    const bool end = !closed_ && i == n - 1;
    // Fast enough to take this waypoint's corner (stop at an open route's end), and slow
    // enough to get there braking from here.
    const float corner = end ? 0.0f : cornerGrip / std::max(curvature_[at], 1e-4f);
    const float room = 2.0f * kBrakingDecel * std::max(0.0f, distance - margin);
    best = std::min(best, std::sqrt(corner + room));
    if (end || distance > horizon) break;
    distance += segment_[at];
    i = Next(i);
  }
  return best;
}

DriveInput RouteDriver::Recover(DriveInput input, float speed, float dt, bool inControl) {
  if (reverseTime_ > 0.0f) {
    reverseTime_ -= dt;
    // Back up on the opposite full lock: the nose swings towards where the route goes.
    DriveInput back;
    back.brake = 1.0f;  // held at a standstill, the brake reverses
    back.steer = input.steer >= 0.0f ? -1.0f : 1.0f;
    return back;
  }
  if (inControl && input.throttle > 0.3f && std::abs(speed) < kStuckSpeed) stuckTime_ += dt;
  else stuckTime_ = 0.0f;
  if (stuckTime_ > kStuckTime) {
    stuckTime_ = 0.0f;
    reverseTime_ = kReverseTime;
  }
  return input;
}

DriveInput RouteDriver::Drive(const RoutePose& pose, const DriverLimits& limits, int& currentWaypoint, float dt,
                              bool inControl) {
  DriveInput input;
  if (!hasRoute()) return input;
  CountPassed(pose.position, currentWaypoint);
  if (finished_) {
    input.handbrake = true;
    return input;
  }
  const float v = pose.forwardSpeed;
  const float lookAhead = std::clamp(4.0f + 0.4f * std::max(v, 0.0f), 7.0f, 40.0f);
  const glm::vec2 aim = PointAhead(pose.position, currentWaypoint, lookAhead) - Flat(pose.position);
  const float aimDistance = glm::length(aim);
  const glm::vec2 nose = Direction(glm::vec2(0.0f), Flat(pose.forward));
  if (aimDistance > 1e-3f && glm::length(nose) > 0.0f) {
    // Pure pursuit: the arc through the aim point; alpha > 0 when the aim is to the right.
    const glm::vec2 toAim = aim / aimDistance;
    const float sinAlpha = nose.y * toAim.x - nose.x * toAim.y;
    const float angle = std::atan(2.0f * limits.wheelbase * sinAlpha / std::max(aimDistance, 1.0f));
    input.steer = std::clamp(angle / limits.steeringLock, -1.0f, 1.0f);
    if (glm::dot(nose, toAim) < 0.0f) input.steer = sinAlpha >= 0.0f ? 1.0f : -1.0f;  // aim behind: full lock
  }
  const float target = std::min(limits.maxSpeed, TargetSpeed(pose.position, currentWaypoint, v, limits.cornerGrip));
  const float e = target - v;
  if (e > 0.0f) input.throttle = std::clamp(0.2f + 0.8f * e, 0.0f, 1.0f);
  else if (e < -1.0f) input.brake = std::clamp(-0.4f * e, 0.0f, 1.0f);
  return Recover(input, v, dt, inControl);
}

}  // namespace engine
