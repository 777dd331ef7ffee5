#pragma once
// The parts of a generated track the game code reads: spawn points, routes, lap gates,
// checkpoints, the finish, each truck's position markers, reset points, pickups, mines, water,
// the start lights and the intro camera pose. Fills the level's LevelData with them.
#include "content/locations/SceneryKit.h"
#include "content/track/TrackLayout.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine
namespace mt {
class LevelData;
}

namespace mt::content {

void BuildTrackLogic(engine::Scene& scene, engine::Transform& root, const TrackLayout& layout, const SceneryKit& kit,
                     bool combat, LevelData& level);

}  // namespace mt::content
