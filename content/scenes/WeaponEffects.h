#pragma once
// What the weapons of armed trucks spawn and show: missile bodies with their smoke trails, the
// blast where one ends, muzzle flashes, tracer streams and aiming reticles.
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Scene.h"

namespace mt::content {

/// The player's missile: a light rocket without gravity, frozen until its launcher lets go.
engine::ObjectTemplate PlayerMissileTemplate();
/// The enemy's missile: a plain shell that falls, bursting on the first thing it touches.
engine::ObjectTemplate EnemyMissileTemplate();
/// A fireball with smoke, where a missile ended.
engine::ObjectTemplate MissileExplosionTemplate();

/// A hidden muzzle flash under `gun`.
engine::GameObject& MuzzleFlash(engine::Scene& scene, engine::GameObject& gun, glm::vec3 at);
/// A hidden stream of tracers out of the muzzle, shown while the gun fires.
engine::GameObject& Tracers(engine::Scene& scene, engine::GameObject& muzzle);
/// An aiming reticle `ahead` metres along the muzzle, `size` across at scale 1.
engine::GameObject& Reticle(engine::Scene& scene, engine::GameObject& muzzle, const std::string& name, float ahead,
                            float size);

}  // namespace mt::content
