#include "content/stunt/StuntCourseBuilder.h"

#include "content/stunt/StuntCourseGenerator.h"
#include "content/stunt/StuntCourseGeometry.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace mt::content {

void StuntCourseBuilder::Build(StuntLevelData& level) {
  auto* plan = level.gameObject().GetComponent<StuntCoursePlan>();
  if (!plan) {
    engine::log::Error("course '", level.gameObject().name(), "' has no StuntCoursePlan to build it from");
    return;
  }
  if (plan->built()) return;
  plan->MarkBuilt();
  // Objects made while the course is active are live at once; hold their hooks until every
  // reference between them is wired, as a scene file would load.
  engine::Scene& scene = level.scene();
  engine::Scene::Construction bracket(scene);
  BuildStuntCourse(scene, level.transform(), GenerateStuntCourse(plan->params()), *kit_, level);
}

}  // namespace mt::content
