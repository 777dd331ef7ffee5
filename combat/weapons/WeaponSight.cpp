#include "combat/weapons/WeaponSight.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace mt {

std::optional<SightHit> LookAlong(const engine::Ref<engine::GameObject>& muzzle, float radius, float length,
                                  engine::LayerMask mask, MuzzleAxis axis) {
  if (!muzzle) return std::nullopt;
  const engine::Transform& at = muzzle->transform();
  const glm::vec3 from = at.position(), direction = axis == MuzzleAxis::Forward ? at.forward() : at.up();
  const engine::PhysicsWorld& physics = muzzle->scene().System<engine::PhysicsWorld>();
  // Shots pass through lap gates, pickups and water; of the volumes only a mine stops them.
  auto hit = physics.SphereCast(from, radius, direction, length, mask, engine::TriggerInteraction::Ignore);
  const auto volume = physics.SphereCast(from, radius, direction, length, mask, engine::TriggerInteraction::Collide);
  if (volume && volume->gameObject->CompareTag("Mines") && (!hit || volume->distance < hit->distance)) hit = volume;
  if (!hit) return std::nullopt;
  const engine::Rigidbody* body = hit->collider ? hit->collider->attachedRigidbody() : nullptr;
  return SightHit{body ? &body->gameObject() : hit->gameObject, hit->point, hit->normal};
}

glm::vec3 AimPoint(const engine::GameObject& target) {
  const engine::Transform& at = target.transform();
  const auto* body = target.GetComponent<engine::Rigidbody>();
  return body ? at.TransformPoint(body->centerOfMass()) : at.position();
}

bool IsFoe(const engine::GameObject& object) { return object.CompareTag("Enemy") || object.CompareTag("Mines"); }

bool IsScenery(const engine::GameObject& object) { return object.CompareTag("Ground") || object.CompareTag("Fence"); }

}  // namespace mt
