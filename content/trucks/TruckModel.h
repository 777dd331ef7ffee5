#pragma once
// The look of a monster truck, built from the tuning's dimensions: a narrow body between big
// wheels, fender flares, a cab of the style's shape, bumpers, lights, stripes and extras.
#include <array>

#include "content/trucks/TruckMaterials.h"
#include "content/trucks/TruckStyle.h"
#include "platform/vehicle/TruckTuning.h"

namespace engine {
class Scene;
class GameObject;
}  // namespace engine

namespace mt::content {

/// Makes the body parts and the four wheels (front left, front right, rear left, rear right)
/// under `truck`, whose origin is on the ground under the middle of the wheelbase.
std::array<engine::GameObject*, 4> BuildTruckModel(engine::Scene& scene, engine::GameObject& truck,
                                                    const TruckStyle& style, const TruckMaterials& mats,
                                                    const engine::TruckTuning& tuning);

}  // namespace mt::content
