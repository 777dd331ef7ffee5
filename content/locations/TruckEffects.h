#pragma once
// What the trucks throw up and leave behind: the desert's dust plumes, the wheel spray of the
// location (mud, snow, dust), smoke while the nitro burns and skid marks.
#include "content/locations/LocationStyle.h"

namespace engine {
class Scene;
class GameObject;
}  // namespace engine

namespace mt::content {

/// The wheel spray, the nitro smoke and the skid marks; nothing in a headless run.
void BuildTruckEffects(engine::Scene& scene, const LocationTable& locations);
/// The desert's dust object "Dust", off until the desert shows it; a headless run gets the bare
/// switch and no plumes.
engine::GameObject& BuildDesertDust(engine::Scene& scene);

/// The colour of the wheel spray on the ground of `style`: brown mud on grass, white on snow,
/// pale dust on sand and leaves.
glm::vec4 WheelSprayColour(const LocationStyle& style);

}  // namespace mt::content
