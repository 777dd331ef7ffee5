/*
 * Creates two root objects and, beneath them, one switched-off child per table entry with its
 * settings and track plan, and gives the manager the builder that later turns a plan into a track.
 */
#include "content/levels/LevelObjects.h"

#include "content/levels/TrackLevelBuilder.h"
#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "platform/core/Scene.h"

namespace mt::content {
namespace {

engine::GameObject& LevelObject(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                                const LevelEntry& entry, const SceneryKit& kit) {
  engine::GameObject& obj = scene.CreateObject(name, &parent);
  obj.AddComponent<LevelData>(entry.settings).Greenlights = kit.greenlights;
  obj.AddComponent<TrackPlan>(entry.track);
  obj.SetActive(false);
  return obj;
}

}  // namespace

void BuildLevelObjects(engine::Scene& scene, GManger& gm, const LevelTable& table,
                       const std::shared_ptr<const SceneryKit>& kit) {
  gm.levelBuilder = std::make_shared<TrackLevelBuilder>(kit);
  engine::GameObject& levels = scene.CreateObject("Levels");
  // The position in gm.Levels comes from table order while the name comes from r.level, so the
  // table has to arrive sorted from 0 for the two to agree.
  for (const LevelEntry& r : table.levels)
    gm.Levels.push_back(&LevelObject(scene, levels.transform(), "Level" + std::to_string(r.level), r, *kit));
  engine::GameObject& xtreme = scene.CreateObject("XtrememodeLevels");
  for (const LevelEntry& r : table.xtreme)
    gm.XtrememodeLevels.push_back(
        &LevelObject(scene, xtreme.transform(), "XtremeLevel" + std::to_string(r.level), r, *kit));
}

}  // namespace mt::content
