#include "combat/weapons/WeaponSight.h"

#include <cstdint>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace mt {
namespace {

/// The sweeps the weapons made since the physics world last changed. In one frame the turret's
/// sight, its automatic fire and the computer's trigger finger all look along the same muzzle,
/// and each enemy gun is asked again by its own checks: one sweep serves every question about
/// one line, the longest asked, and a shorter question keeps what lies within its reach.
class SightCache : public engine::SceneSystem {
 public:
  explicit SightCache(engine::Scene& /*scene*/) {}

  engine::SweepHits Look(const engine::PhysicsWorld& physics, const glm::vec3& from, const glm::vec3& direction,
                         float radius, float length, engine::LayerMask mask) {
    if (physics.revision() != revision_) {
      entries_.clear();
      revision_ = physics.revision();
    }
    const auto sameLine = [&](const Sweep& s) {
      return s.from == from && s.direction == direction && s.radius == radius && s.mask == mask;
    };
    for (const Sweep& sweep : entries_)
      if (sameLine(sweep) && sweep.length >= length) return Within(sweep.hits, length);
    std::erase_if(entries_, sameLine);
    entries_.push_back({from, direction, radius, mask, length, physics.SphereCastHits(from, radius, direction, length, mask)});
    return entries_.back().hits;
  }

 private:
  struct Sweep {
    glm::vec3 from, direction;
    float radius;
    engine::LayerMask mask;
    float length;
    engine::SweepHits hits;
  };

  static engine::SweepHits Within(const engine::SweepHits& hits, float length) {
    auto reached = [&](const std::optional<engine::RaycastHit>& hit) {
      return hit && hit->distance <= length ? hit : std::nullopt;
    };
    return {reached(hits.solid), reached(hits.volume)};
  }

  std::uint64_t revision_ = ~std::uint64_t{0};
  std::vector<Sweep> entries_;
};

}  // namespace

std::optional<SightHit> LookAlong(const engine::Ref<engine::GameObject>& muzzle, float radius, float length,
                                  engine::LayerMask mask, MuzzleAxis axis) {
  if (!muzzle) return std::nullopt;
  const engine::Transform& at = muzzle->transform();
  const glm::vec3 from = at.position(), direction = axis == MuzzleAxis::Forward ? at.forward() : at.up();
  engine::Scene& scene = muzzle->scene();
  engine::SweepHits hits =
      scene.System<SightCache>().Look(scene.System<engine::PhysicsWorld>(), from, direction, radius, length, mask);
  // Shots pass through lap gates, pickups and water; of the volumes only a mine stops them.
  auto& hit = hits.volume && hits.volume->gameObject->CompareTag("Mines") ? hits.volume : hits.solid;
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
