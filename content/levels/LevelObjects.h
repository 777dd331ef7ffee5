#pragma once
// The level objects of the gameplay scene: one per race and combat level and one per xtreme
// level, each holding its LevelData numbers and the plan of its track, and the level builder
// that the event start has build the one it picks.
#include <memory>

#include "content/levels/LevelFiles.h"
#include "content/locations/SceneryKit.h"

namespace engine {
class Scene;
}
namespace mt {
class GManger;
}

namespace mt::content {

/// Fills gm.Levels (0..56), gm.XtrememodeLevels and gm.levelBuilder; every level object starts
/// switched off, with no track.
void BuildLevelObjects(engine::Scene& scene, GManger& gm, const LevelTable& table,
                       const std::shared_ptr<const SceneryKit>& kit);

}  // namespace mt::content
