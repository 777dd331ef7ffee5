#include "content/levels/TrackLevelBuilder.h"

#include "content/levels/CombatDressing.h"
#include "content/track/TrackGenerator.h"
#include "content/track/TrackGeometry.h"
#include "content/track/TrackLogic.h"
#include "gameplay/LevelData.h"
#include "gameplay/LevelTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace mt::content {
namespace {

/// A survival stage ends with its countdown and a target level with its target: neither is a
/// race to the end of the road, so their road has no finish line to end them early.
void OpenArena(LevelData& level) {
  const bool arena = level.survivalMode || IsLevelType(level.levelindex, LevelType::CombatTarget);
  if (!arena) return;
  for (const char* line : {"Gates/FinishLine", "Gates/ChequeredLine"})
    if (engine::Transform* found = level.transform().Find(line)) found->gameObject().SetActive(false);
}

}  // namespace

void TrackLevelBuilder::Build(LevelData& level) {
  auto* plan = level.gameObject().GetComponent<TrackPlan>();
  if (!plan) {
    engine::log::Error("level '", level.gameObject().name(), "' has no TrackPlan to build its track from");
    return;
  }
  if (plan->built()) return;
  plan->MarkBuilt();
  const TrackLayout layout = GenerateTrack(plan->params(), level);
  // Objects made while the level is active are live at once; hold their hooks until every
  // reference between them is wired, as a scene file would load.
  engine::Scene& scene = level.scene();
  engine::Scene::Construction bracket(scene);
  TrackGeometry geometry = BuildTrackGeometry(scene, level.transform(), layout, *kit_);
  level.Jumpmountain = std::move(geometry.ramps);
  level.roads = std::move(geometry.roads);
  BuildTrackLogic(scene, level.transform(), layout, *kit_, level.combatmode, level);
  OpenArena(level);
  if (level.combatmode) DressCombatLevel(level, layout);
}

}  // namespace mt::content
