#pragma once
// The parts every truck template of the gameplay scene builds on, race or armed: the truck
// itself with its model and place label, children, hidden effects, and its layer.
#include <string>

#include <glm/glm.hpp>

#include "content/trucks/TruckStyle.h"
#include "platform/core/Scene.h"
#include "platform/scene/Renderers.h"
#include "platform/vehicle/TruckTuning.h"

namespace mt::content {

/// Puts `obj` and everything under it on `layer`.
void SetLayerDeep(engine::GameObject& obj, int layer);
/// A child of `truck` at local position `at`.
engine::GameObject& Child(engine::Scene& scene, engine::GameObject& truck, const std::string& name, glm::vec3 at);
/// A particle effect under `truck`, hidden until the game shows it.
engine::GameObject& Particles(engine::Scene& scene, engine::GameObject& truck, const std::string& name, glm::vec3 at,
                              engine::ParticleKind kind);
/// What every truck has: controller, model, wheels, position tracker and its floating label.
engine::GameObject& BaseTruck(engine::Scene& scene, const std::string& name, const TruckStyle& style,
                              const engine::TruckTuning& tuning, const std::string& tag);

}  // namespace mt::content
