/*
 * Casts one wheel ray per call, hands the nearest hit to Bullet and stores the wheel's grip
 * relative to ordinary ground. The calls carry no wheel number, so a counter supplies it and
 * relies on them coming in wheel order. A miss returns null and leaves the wheel's last grip in
 * place.
 */
#include "platform/vehicle/WheelRaycaster.h"

#include <algorithm>

namespace engine {
namespace {

// The default material's friction: a wheel on it has the grip the tuning says.
const float kOrdinaryFriction = PhysicsMaterial{}.friction;

struct GroundRay : btCollisionWorld::ClosestRayResultCallback {
  GroundRay(const btVector3& from, const btVector3& to, LayerMask m, const btCollisionObject& own)
      : ClosestRayResultCallback(from, to), mask(m), chassis(own) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!(static_cast<LayerMask>(proxy->m_collisionFilterGroup) & mask)) return false;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object != &chassis && !(object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
  }
  LayerMask mask;
  const btCollisionObject& chassis;
};

}  // namespace

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
  const auto wheel = static_cast<std::size_t>(nextWheel_);
  // Advanced before a miss can return, or the following wheels would write into the wrong slots.
  nextWheel_ = (nextWheel_ + 1) % kWheelCount;
  GroundRay ray(from, to, mask, chassis_);
  world_.rayTest(from, to, ray);
  if (!ray.hasHit()) return nullptr;
  result.m_hitPointInWorld = ray.m_hitPointWorld;
  result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
  result.m_distFraction = ray.m_closestHitFraction;
  // Half the ordinary friction gives 0.5; a frictionless surface still leaves 0.1.
  groundGrip_[wheel] = std::clamp(ray.m_collisionObject->getFriction() / kOrdinaryFriction, 0.1f, 1.5f);
  return const_cast<btCollisionObject*>(ray.m_collisionObject);
}

}  // namespace engine
