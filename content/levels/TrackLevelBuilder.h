#pragma once
// The gameplay scene's level builder: generates a level's track from the plan on its level
// object and builds it there.
//
// The scene holds 57 race and combat levels and the xtreme levels; building every track when
// the scene loads would cost seconds and keep tens of thousands of objects around for nothing.
// Each level object carries its TrackPlan, and the event start has only the level it picks built.
#include <memory>

#include "content/locations/SceneryKit.h"
#include "content/track/TrackParams.h"
#include "gameplay/LevelBuilder.h"
#include "platform/core/Component.h"

namespace mt::content {

/// What the generator makes of a level, kept on its level object until the level is built.
class TrackPlan : public engine::Component {
 public:
  explicit TrackPlan(TrackParams params) : params_(params) {}
  const TrackParams& params() const { return params_; }
  bool built() const { return built_; }
  void MarkBuilt() { built_ = true; }

 private:
  TrackParams params_;
  bool built_ = false;
};

class TrackLevelBuilder : public LevelBuilder {
 public:
  explicit TrackLevelBuilder(std::shared_ptr<const SceneryKit> kit) : kit_(std::move(kit)) {}
  void Build(LevelData& level) override;

 private:
  std::shared_ptr<const SceneryKit> kit_;
};

}  // namespace mt::content
