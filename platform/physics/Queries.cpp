// Ray and sphere casts: the nearest hit within a layer mask, triggers in or out.
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsHandle.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

constexpr float kFarthestCast = 100000.0f;

/// Bullet's nearest-hit callback, told which layers to see and whether triggers count, and
/// noting which child of a compound it hit (Bullet reports that as the "triangle index").
template <class Closest, class LocalResult>
struct FilteredCast : Closest {
  FilteredCast(const btVector3& from, const btVector3& to, LayerMask m, bool triggers)
      : Closest(from, to), mask(m), hitTriggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!(static_cast<LayerMask>(proxy->m_collisionFilterGroup) & mask)) return false;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return hitTriggers || !(object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
  }
  btScalar addSingleResult(LocalResult& result, bool normalInWorldSpace) override {
    child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return Closest::addSingleResult(result, normalInWorldSpace);
  }
  LayerMask mask;
  bool hitTriggers;
  int child = -1;
};
using RayCast = FilteredCast<btCollisionWorld::ClosestRayResultCallback, btCollisionWorld::LocalRayResult>;
using SweepCast = FilteredCast<btCollisionWorld::ClosestConvexResultCallback, btCollisionWorld::LocalConvexResult>;

struct CastLine {
  btVector3 from, to;
  float length;
};

std::optional<CastLine> LineOf(const glm::vec3& origin, const glm::vec3& direction, float maxDistance) {
  if (glm::length(direction) < 1e-6f || !(maxDistance > 0.0f)) return std::nullopt;
  const float length = std::min(maxDistance, kFarthestCast);
  return CastLine{ToBt(origin), ToBt(origin + glm::normalize(direction) * length), length};
}

bool HitsTriggers(TriggerInteraction triggers, bool byDefault) {
  return triggers == TriggerInteraction::UseGlobal ? byDefault : triggers == TriggerInteraction::Collide;
}

std::optional<RaycastHit> MakeHit(const btCollisionObject* object, int child, const btVector3& point,
                                  const btVector3& normal, float distance) {
  const PhysicsHandle* handle = HandleOf(object);
  Collider* collider = handle ? ColliderAt(*handle, child) : nullptr;
  if (!collider) return std::nullopt;
  return RaycastHit{&collider->gameObject(), collider, ToGlm(point), glm::normalize(ToGlm(normal)), distance};
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                LayerMask mask, TriggerInteraction triggers) const {
  const std::optional<CastLine> line = LineOf(origin, direction, maxDistance);
  if (!line) return std::nullopt;
  RayCast cast(line->from, line->to, mask, HitsTriggers(triggers, queriesHitTriggers));
  impl_->world.rayTest(line->from, line->to, cast);
  if (!cast.hasHit()) return std::nullopt;
  return MakeHit(cast.m_collisionObject, cast.child, cast.m_hitPointWorld, cast.m_hitNormalWorld,
                 cast.m_closestHitFraction * line->length);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                                   float maxDistance, LayerMask mask, TriggerInteraction triggers) const {
  if (radius <= 0.0f) return Raycast(origin, direction, maxDistance, mask, triggers);
  const std::optional<CastLine> line = LineOf(origin, direction, maxDistance);
  if (!line) return std::nullopt;
  SweepCast cast(line->from, line->to, mask, HitsTriggers(triggers, queriesHitTriggers));
  const btSphereShape sphere(radius);
  const btQuaternion still = btQuaternion::getIdentity();
  impl_->world.convexSweepTest(&sphere, btTransform(still, line->from), btTransform(still, line->to), cast);
  if (!cast.hasHit()) return std::nullopt;
  return MakeHit(cast.m_hitCollisionObject, cast.child, cast.m_hitPointWorld, cast.m_hitNormalWorld,
                 cast.m_closestHitFraction * line->length);
}

}  // namespace engine
