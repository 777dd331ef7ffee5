#pragma once
// The scenery all levels share: the world floor (Ground_Road), the mountains around the valley,
// the interchange decks, the main light and the sky.
#include "content/locations/LocationStyle.h"
#include "content/locations/SceneryKit.h"

namespace engine {
class Scene;
}
namespace mt {
class GManger;
class Stunt_gManager;
}

namespace mt::content {

/// Half the side of the world floor: every track lies well inside it.
inline constexpr float kWorldHalfSize = 3000.0f;

/// Makes the shared scenery objects and points the manager's scenery fields at them; the
/// location fields of `gm` must be set already (the stored sky is skybox[3]).
void BuildScenery(engine::Scene& scene, GManger& gm, const LocationTable& locations, const SceneryKit& kit);
void BuildScenery(engine::Scene& scene, Stunt_gManager& gm, const LocationTable& locations, const SceneryKit& kit);

}  // namespace mt::content
