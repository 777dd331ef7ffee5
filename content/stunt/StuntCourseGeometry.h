#pragma once
// The solid and visible parts of a generated stunt course, and its triggers, start and line.
#include "content/locations/SceneryKit.h"
#include "content/stunt/StuntCourseLayout.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine
namespace mt {
class StuntLevelData;
}

namespace mt::content {

/// Builds every part of `layout` under `root` and sets the level's start point and line.
void BuildStuntCourse(engine::Scene& scene, engine::Transform& root, const StuntCourseLayout& layout,
                      const SceneryKit& kit, StuntLevelData& level);

}  // namespace mt::content
