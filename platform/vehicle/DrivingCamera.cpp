/*
 * Places the camera behind its target once per frame. LateUpdate gets the eased position, moves it
 * clear of obstacles, then aims it; the position must come first because working it out updates
 * the yaw that the aim uses. A new target, or one regained after a gap, snaps instead of easing.
 */
#include "platform/vehicle/DrivingCamera.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/scene/Renderers.h"

namespace engine {
namespace {

// Share of the remaining gap to close this frame, independent of frame rate: rate 4 over 0.1 s
// gives 1 - e^-0.4, about 0.33.
float Ease(float rate, float dt) { return rate <= 0.0f ? 1.0f : 1.0f - std::exp(-rate * dt); }

// Zero degrees is +z and 90 is +x, matching the atan2(x, z) that yields the yaw.
glm::vec3 Heading(float yawDegrees) {
  const float a = glm::radians(yawDegrees);
  return {std::sin(a), 0.0f, std::cos(a)};
}

}  // namespace

Camera* DrivingCamera::camera() const { return gameObject().GetComponentInChildren<Camera>(true); }

glm::vec3 DrivingCamera::WantedPosition(const Transform& target, bool snap) {
  // The truck's heading on the ground plane; a truck standing on its nose keeps the old one.
  glm::vec3 ahead = target.forward();
  ahead.y = 0.0f;
  const float dt = time().deltaTime();
  if (glm::length(ahead) > 1e-3f) {
    const float wanted = glm::degrees(std::atan2(ahead.x, ahead.z));
    // The remainder picks the short way round: from 170 to -170 it turns +20, not -340.
    yaw_ = snap ? wanted : yaw_ + std::remainder(wanted - yaw_, 360.0f) * Ease(followSmoothing, dt);
  }
  const float y = target.position().y;
  rise_ = snap ? y : rise_ + (y - rise_) * Ease(heightSmoothing, dt);
  glm::vec3 at = target.position() - Heading(yaw_) * (distance + extraDistance);
  at.y = rise_ + height;
  return at;
}

glm::vec3 DrivingCamera::ClearOfObstacles(const glm::vec3& pivot, const glm::vec3& wanted) const {
  if (obstacles == 0) return wanted;
  const PhysicsWorld* world = scene().FindSystem<PhysicsWorld>();
  if (!world) return wanted;
  glm::vec3 at = wanted;
  const glm::vec3 span = wanted - pivot;
  const float length = glm::length(span);
  if (length > 1e-3f) {
    const glm::vec3 dir = span / length;
    if (auto hit = world->SphereCast(pivot, clearance, dir, length, obstacles, TriggerInteraction::Ignore))
      at = pivot + dir * std::max(hit->distance - 0.05f, 0.0f);
  }
  // Never under the ground: look down from above the pivot's height.
  const float top = std::max(at.y, pivot.y) + 2.0f;
  // Starts above both camera and pivot, so ground that has risen over the camera is still hit from
  // its upper side.
  const glm::vec3 from(at.x, top, at.z);
  if (auto ground = world->Raycast(from, {0, -1, 0}, top - at.y + clearance, obstacles, TriggerInteraction::Ignore))
    at.y = std::max(at.y, ground->point.y + clearance);
  return at;
}

void DrivingCamera::LateUpdate() {
  GameObject* car = playerCar.get();
  if (!car) {
    following_ = nullptr;
    return;
  }
  const Transform& target = car->transform();
  const bool snap = following_ != car;
  const glm::vec3 pivot = target.position() + glm::vec3(0.0f, lookHeight, 0.0f);
  Transform& self = transform();
  self.setPosition(ClearOfObstacles(pivot, WantedPosition(target, snap)));
  self.LookAt(pivot + Heading(yaw_) * lookAhead);
  following_ = car;
}

}  // namespace engine
