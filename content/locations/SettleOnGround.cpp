/*
 * Each late update casts a ray from the parent's position down to the ground and puts the object 5
 * cm above the hit, or above the ray's end when nothing is hit.
 */
#include "content/locations/SettleOnGround.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace mt::content {

void SettleOnGround::LateUpdate() {
  const engine::Transform* parent = transform().parent();
  if (!parent) return;
  const glm::vec3 above = parent->position();
  glm::vec3 at = above - glm::vec3(0.0f, reach, 0.0f);
  if (const auto* world = scene().FindSystem<engine::PhysicsWorld>())
    if (auto hit = world->Raycast(above, {0, -1, 0}, reach, ground, engine::TriggerInteraction::Ignore)) at = hit->point;
  transform().setPosition(at + glm::vec3(0.0f, 0.05f, 0.0f));
}

}  // namespace mt::content
