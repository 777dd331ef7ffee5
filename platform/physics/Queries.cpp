// Ray and sphere casts: the nearest hit within a layer mask, triggers in or out, and a sphere
// sweep that tells the nearest solid hit and the nearest volume before it apart.
#include <utility>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsHandle.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

constexpr float kFarthestCast = 100000.0f;
/// How far past a ray's hit a bounded sweep still looks, for rounding (metres).
constexpr float kBoundSlack = 0.01f;

bool IsVolume(const btCollisionObject& object) {
  return object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE;
}

/// Whether a cast filtered by `mask` (and, without `triggers`, blind to trigger volumes) looks
/// at `proxy` at all.
bool Sees(const btBroadphaseProxy* proxy, LayerMask mask, bool triggers) {
  if (!(static_cast<LayerMask>(proxy->m_collisionFilterGroup) & mask)) return false;
  const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  return triggers || !IsVolume(*object);
}

/// Bullet's nearest-hit ray callback, told which layers to see and whether triggers count, and
/// noting which child of a compound it hit (Bullet reports that as the "triangle index").
struct RayCast : btCollisionWorld::ClosestRayResultCallback {
  RayCast(const btVector3& from, const btVector3& to, LayerMask m, bool triggers)
      : ClosestRayResultCallback(from, to), mask(m), hitTriggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return Sees(proxy, mask, hitTriggers); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
  }
  LayerMask mask;
  bool hitTriggers;
  int child = -1;
};

/// One hit of a sweep, as Bullet reports it.
struct SweepHit {
  const btCollisionObject* object = nullptr;
  int child = -1;
  btVector3 point, normal;
  btScalar fraction = 1.0f;
};

/// A sweep that keeps the nearest solid hit and the nearest trigger volume apart. Only a solid
/// hit shortens the sweep: volumes past the nearest solid thing no longer matter.
struct SolidAndVolumeSweep : btCollisionWorld::ConvexResultCallback {
  SolidAndVolumeSweep(LayerMask m, bool volumes) : mask(m), withVolumes(volumes) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return Sees(proxy, mask, withVolumes); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    const btCollisionObject* object = result.m_hitCollisionObject;
    const bool volume = IsVolume(*object);
    SweepHit& slot = volume ? nearestVolume : nearestSolid;
    if (slot.object && result.m_hitFraction >= slot.fraction) return m_closestHitFraction;
    slot.object = object;
    slot.child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    slot.point = result.m_hitPointLocal;
    slot.normal = normalInWorldSpace ? result.m_hitNormalLocal : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    slot.fraction = result.m_hitFraction;
    if (!volume) m_closestHitFraction = result.m_hitFraction;
    return m_closestHitFraction;
  }
  LayerMask mask;
  bool withVolumes;
  SweepHit nearestSolid, nearestVolume;
};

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

std::optional<RaycastHit> MakeHit(const SweepHit& hit, float length) {
  if (!hit.object) return std::nullopt;
  return MakeHit(hit.object, hit.child, hit.point, hit.normal, hit.fraction * length);
}

/// Sweeps `sphere` along `line`, cut short at `length`.
SolidAndVolumeSweep Sweep(const btCollisionWorld& world, const btSphereShape& sphere, const CastLine& line, float length,
                          LayerMask mask, bool volumes) {
  SolidAndVolumeSweep cast(mask, volumes);
  const btQuaternion still = btQuaternion::getIdentity();
  const btVector3 to = line.from + (line.to - line.from) * (length / line.length);
  world.convexSweepTest(&sphere, btTransform(still, line.from), btTransform(still, to), cast);
  return cast;
}

SweepHits HitsOf(const SolidAndVolumeSweep& sweep, float length) {
  const SweepHit& solid = sweep.nearestSolid;
  const SweepHit& volume = sweep.nearestVolume;
  const bool volumeFirst = volume.object && (!solid.object || volume.fraction < solid.fraction);
  return {MakeHit(solid, length), volumeFirst ? MakeHit(volume, length) : std::nullopt};
}

std::optional<RaycastHit> HitOf(const RayCast& ray, float length) {
  if (!ray.hasHit()) return std::nullopt;
  return MakeHit(ray.m_collisionObject, ray.child, ray.m_hitPointWorld, ray.m_hitNormalWorld,
                 ray.m_closestHitFraction * length);
}

/// A sphere of no size: a ray blind to volumes and, for the volume before the solid hit, one
/// that sees them.
SweepHits RayHits(const btCollisionWorld& world, const CastLine& line, LayerMask mask, bool volumes) {
  RayCast solid(line.from, line.to, mask, false);
  world.rayTest(line.from, line.to, solid);
  SweepHits hits{HitOf(solid, line.length), std::nullopt};
  if (!volumes) return hits;
  RayCast any(line.from, line.to, mask, true);
  world.rayTest(line.from, line.to, any);
  if (any.hasHit() && IsVolume(*any.m_collisionObject)) hits.volume = HitOf(any, line.length);
  return hits;
}

SweepHits SweepSphere(const btCollisionWorld& world, const glm::vec3& origin, float radius, const glm::vec3& direction,
                      float maxDistance, LayerMask mask, bool volumes) {
  const std::optional<CastLine> line = LineOf(origin, direction, maxDistance);
  if (!line) return {};
  if (!(radius > 0.0f)) return RayHits(world, *line, mask, volumes);
  const btSphereShape sphere(radius);
  // A long sweep along the ground costs far more than a ray. The sphere's centre meets nothing
  // before the sphere does, so the solid thing a ray along the centre line meets bounds the
  // sweep: swept up to there it finds the same nearest hit. Only when that shorter sweep finds
  // no solid thing (a graze lost to rounding at the bound) does the whole length follow.
  RayCast ray(line->from, line->to, mask, false);
  world.rayTest(line->from, line->to, ray);
  if (ray.hasHit()) {
    const float bound = ray.m_closestHitFraction * line->length + kBoundSlack;
    if (bound < line->length) {
      const SolidAndVolumeSweep near = Sweep(world, sphere, *line, bound, mask, volumes);
      if (near.nearestSolid.object) return HitsOf(near, bound);
    }
  }
  return HitsOf(Sweep(world, sphere, *line, line->length, mask, volumes), line->length);
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                LayerMask mask, TriggerInteraction triggers) const {
  const std::optional<CastLine> line = LineOf(origin, direction, maxDistance);
  if (!line) return std::nullopt;
  RayCast cast(line->from, line->to, mask, HitsTriggers(triggers, queriesHitTriggers));
  impl_->world.rayTest(line->from, line->to, cast);
  return HitOf(cast, line->length);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                                   float maxDistance, LayerMask mask, TriggerInteraction triggers) const {
  if (radius <= 0.0f) return Raycast(origin, direction, maxDistance, mask, triggers);
  SweepHits hits =
      SweepSphere(impl_->world, origin, radius, direction, maxDistance, mask, HitsTriggers(triggers, queriesHitTriggers));
  return hits.volume ? std::move(hits.volume) : std::move(hits.solid);
}

SweepHits PhysicsWorld::SphereCastHits(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                       float maxDistance, LayerMask mask) const {
  return SweepSphere(impl_->world, origin, radius, direction, maxDistance, mask, true);
}

std::uint64_t PhysicsWorld::revision() const { return impl_->revision; }

}  // namespace engine
