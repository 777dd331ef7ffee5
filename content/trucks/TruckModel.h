#pragma once
// The look of a monster truck, built from the tuning's dimensions: a frame and axles under a
// shouldered body, a cab of the style's shape with its windows, bumpers, lights, exhausts,
// stripes and extras, and big treaded tyres on dished rims.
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
/// under `truck`, whose origin is on the ground under the middle of the wheelbase. The paint,
/// the decal, the tyres and the trim wear `mats` (the garage's shared materials).
std::array<engine::GameObject*, 4> BuildTruckModel(engine::Scene& scene, engine::GameObject& truck,
                                                    const TruckStyle& style, const TruckMaterials& mats,
                                                    const engine::TruckTuning& tuning);

/// A driven truck's whole look: the model, and -- only where frames are drawn, not in a headless
/// run -- the wheels and suspension that follow its car controller, its headlights and tail
/// lights for the dark, and the blob shadow the lowest tier draws under it.
void AttachTruckLook(engine::Scene& scene, engine::GameObject& truck, const TruckStyle& style,
                     const engine::TruckTuning& tuning);

}  // namespace mt::content
