/*
 * Generates a level's layout from its track parameters and LevelData, then builds geometry and
 * logic from that layout beneath the level object. OnEnable triggers the build, and Start later
 * dresses the result through the road renderers and colliders kept in between. Build must
 * therefore come before Start, and its body runs only once.
 */
#include "content/levels/LevelTrack.h"

#include "content/track/TrackGenerator.h"
#include "content/track/TrackGeometry.h"
#include "content/track/TrackLogic.h"
#include "gameplay/LevelData.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Renderers.h"

namespace mt::content {

LevelTrack::LevelTrack(TrackParams params, std::shared_ptr<const SceneryKit> kit,
                       engine::Ref<engine::GameObject> groundRoad)
    : params_(params), kit_(std::move(kit)), groundRoad_(std::move(groundRoad)) {}

void LevelTrack::OnEnable() { Build(); }

void LevelTrack::Build() {
  if (built_) return;
  // Set before the LevelData check, so a level without one logs the error once and is not tried
  // again at the next enable.
  built_ = true;
  LevelData* level = gameObject().GetComponent<LevelData>();
  if (!level) {
    engine::log::Error("LevelTrack on '", gameObject().name(), "' has no LevelData beside it");
    return;
  }
  const TrackLayout layout = GenerateTrack(params_, *level);
  // Objects made while the level is active are live at once; hold their hooks until every
  // reference between them is wired, as a scene file would load.
  engine::Scene::Construction bracket(scene());
  TrackGeometry geometry = BuildTrackGeometry(scene(), transform(), layout, *kit_);
  level->Jumpmountain = std::move(geometry.ramps);
  roads_ = std::move(geometry.roads);
  roadColliders_ = std::move(geometry.roadColliders);
  BuildTrackLogic(scene(), transform(), layout, *kit_, level->combatmode, *level);
}

// Each part is optional: without a floor object, a second floor material or a floor collider, the
// road keeps what it was built with.
void LevelTrack::Start() {
  auto* floorRenderer = groundRoad_ ? groundRoad_->GetComponent<engine::MeshRenderer>() : nullptr;
  if (floorRenderer && floorRenderer->materials.size() > 1)
    for (const auto& road : roads_)
      if (road) road->setMaterial(floorRenderer->materials[1]);
  auto* floorCollider = groundRoad_ ? groundRoad_->GetComponent<engine::Collider>() : nullptr;
  if (floorCollider)
    for (const auto& collider : roadColliders_)
      if (collider) collider->setMaterial(floorCollider->material());
}

}  // namespace mt::content
