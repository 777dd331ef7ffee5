#include "content/levels/LevelObjects.h"

#include "content/levels/LevelTrack.h"
#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "platform/core/Scene.h"

namespace mt::content {
namespace {

void SetNumbers(LevelData& d, const LevelRecord& r, const SceneryKit& kit) {
  d.levelindex = r.levelindex;
  d.racePrice = r.prize;
  d.RaceMode = r.raceMode;
  d.CheckPoint = r.checkPoint;
  d.combatmode = r.combatMode;
  d.survivalMode = r.survivalMode;
  d.qualifyTime = r.qualifyTime;
  d.TotalEnemies = r.track.opponents;
  d.laps = r.track.laps;
  d.checkpoints = r.track.checkpoints;
  d.checkpointtime = r.checkpointTime;
  d.checkpointstarttime = r.checkpointStartTime;
  d.survivallevelTime = r.survivalTime;
  d.Greenlights = kit.greenlights;
}

engine::GameObject& LevelObject(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                                const LevelRecord& record, const std::shared_ptr<const SceneryKit>& kit,
                                const GManger& gm) {
  engine::GameObject& obj = scene.CreateObject(name, &parent);
  SetNumbers(obj.AddComponent<LevelData>(), record, *kit);
  obj.AddComponent<LevelTrack>(record, kit, gm.Ground_Road);
  obj.SetActive(false);
  return obj;
}

}  // namespace

void BuildLevelObjects(engine::Scene& scene, GManger& gm, const LevelTable& table,
                       const std::shared_ptr<const SceneryKit>& kit) {
  engine::GameObject& levels = scene.CreateObject("Levels");
  for (const LevelRecord& r : table.levels)
    gm.Levels.push_back(&LevelObject(scene, levels.transform(), "Level" + std::to_string(r.level), r, kit, gm));
  engine::GameObject& xtreme = scene.CreateObject("XtrememodeLevels");
  for (const LevelRecord& r : table.xtreme)
    gm.XtrememodeLevels.push_back(
        &LevelObject(scene, xtreme.transform(), "XtremeLevel" + std::to_string(r.level), r, kit, gm));
}

}  // namespace mt::content
