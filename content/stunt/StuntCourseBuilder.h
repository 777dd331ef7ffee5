#pragma once
// The stunt scene's course builder: generates a course from the plan on its level object and
// builds it there, when the start picks that course (building all twenty-odd courses at load
// would cost time and objects for nothing).
#include <memory>

#include "content/locations/SceneryKit.h"
#include "content/stunt/StuntCourseParams.h"
#include "platform/core/Component.h"
#include "stunt/StuntLevelData.h"

namespace mt::content {

/// What the generator makes of a course, kept on its level object until the course is built.
class StuntCoursePlan : public engine::Component {
 public:
  explicit StuntCoursePlan(StuntCourseParams params) : params_(params) {}
  const StuntCourseParams& params() const { return params_; }
  bool built() const { return built_; }
  void MarkBuilt() { built_ = true; }

 private:
  StuntCourseParams params_;
  bool built_ = false;
};

class StuntCourseBuilder : public StuntLevelBuilder {
 public:
  explicit StuntCourseBuilder(std::shared_ptr<const SceneryKit> kit) : kit_(std::move(kit)) {}
  void Build(StuntLevelData& level) override;

 private:
  std::shared_ptr<const SceneryKit> kit_;
};

}  // namespace mt::content
