#pragma once
// What a weapon sees straight ahead of its muzzle, and how it tells friend, foe and scenery
// apart. Every gun and launcher aims and shoots by one sphere cast along a muzzle axis.
#include <optional>

#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/physics/Physics.h"

namespace mt {

/// What a cast met: the object hit (a truck's own object for any of its colliders, as a body's
/// parts are one target), the point and the surface's normal there.
struct SightHit {
  engine::GameObject* object = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
};

/// The muzzle axis a cast runs along.
enum class MuzzleAxis { Forward, Up };

/// A sphere of `radius` swept from `muzzle` along its axis up to `length`, seeing `mask`: the
/// nearest solid thing or mine (other trigger volumes are no obstacle, and a mine just behind one
/// stays unseen); nothing when the muzzle is unset or nothing is in the way.
std::optional<SightHit> LookAlong(const engine::Ref<engine::GameObject>& muzzle, float radius, float length,
                                  engine::LayerMask mask, MuzzleAxis axis = MuzzleAxis::Forward);

/// Where to aim at `target`: the middle of its body (a truck's origin is down at its wheels), or
/// its origin when it has no body.
glm::vec3 AimPoint(const engine::GameObject& target);

/// A target of the player's guns: an enemy truck or a mine.
bool IsFoe(const engine::GameObject& object);
/// Where shots go to waste: the ground or a fence.
bool IsScenery(const engine::GameObject& object);

}  // namespace mt
