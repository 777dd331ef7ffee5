// Level selection: which level object of the scene the saved keys pick, its track and its record.
#include "gameplay/GManger.h"
#include "gameplay/GMangerShared.h"
#include "gameplay/LevelBuilder.h"
#include "gameplay/LevelData.h"
#include "gameplay/SavedIndex.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

// The negative test comes before the cast to size_t, which would turn -1 into a huge unsigned
// number. An index outside the list, an unset entry and an object without LevelData each log their
// own warning and give nullptr, so callers need only one null check.
LevelData* RecordOf(const std::vector<engine::Ref<engine::GameObject>>& levels, int index, std::string_view list) {
  if (index < 0 || static_cast<std::size_t>(index) >= levels.size()) {
    engine::log::Warn("GManger: no level ", index, " in ", list, " (", levels.size(), " set in the scene)");
    return nullptr;
  }
  engine::GameObject* level = levels[static_cast<std::size_t>(index)].get();
  if (!level) {
    engine::log::Warn("GManger: level ", index, " of ", list, " is not set in the scene");
    return nullptr;
  }
  auto* record = level->GetComponent<LevelData>();
  if (!record) engine::log::Warn("GManger: level object '", level->name(), "' carries no LevelData");
  return record;
}

/// Switches the level on and has its track built, before anything reads its places and routes.
LevelData* Activate(GManger& gm, const std::vector<engine::Ref<engine::GameObject>>& levels, int index,
                    std::string_view list) {
  LevelData* record = RecordOf(levels, index, list);
  if (!record) return nullptr;
  record->gameObject().SetActive(true);
  if (gm.levelBuilder) gm.levelBuilder->Build(*record);
  else engine::log::Warn("GManger: no level builder set in the scene; level ", index, " has no track");
  return record;
}

}  // namespace

// Reads the saved mode again on each call and uses the index SelectLevel stored, without
// activating or building anything. Callers such as CurrentRaceLevel and PayOut have to handle
// nullptr.
LevelData* GManger::CurrentLevelData() const {
  if (ModeOf(*this) == EventMode::Xtreme) return RecordOf(XtrememodeLevels, Xtremelevel, "XtrememodeLevels");
  return RecordOf(Levels, currentlevel, "Levels");
}

void GManger::SelectLevel() {
  const int saved = store().GetInt(keys::kCurrentLevel);
  if (ModeOf(*this) == EventMode::Xtreme) {
    // One saved key serves both lists, so the number is checked against the size of the list in
    // use, and entry 0 stands in when CheckedIndex gives no value. With an empty list that 0 still
    // fails in RecordOf, and the method returns with the mode flags and enemies unchanged.
    Xtremelevel = static_cast<int>(CheckedIndex(saved, XtrememodeLevels.size(), "saved xtreme level").value_or(0));
    LevelData* level = Activate(*this, XtrememodeLevels, Xtremelevel, "XtrememodeLevels");
    if (!level) return;
    switch (PhaseOf(*this)) {
      case XtremePhase::Race:
        // The flag is set on the level record as well as on the manager, so code that reads the
        // record sees a race too; the other phases leave both as they were.
        level->RaceMode = true;
        Racemode = level->RaceMode;
        enemies = level->TotalEnemies;
        break;
      case XtremePhase::Qualify:
        // The qualifying run is a countdown against the level's qualifying time, alone.
        level->checkpointstarttime = level->qualifyTime;
        enemies = 0;
        break;
      case XtremePhase::Other: enemies = 0; break;
    }
    return;
  }
  currentlevel = static_cast<int>(CheckedIndex(saved, Levels.size(), "saved level").value_or(0));
  LevelData* level = Activate(*this, Levels, currentlevel, "Levels");
  if (!level) return;
  Combatmode = level->combatmode;
  Racemode = level->RaceMode;
  Checkpointmode = level->CheckPoint;
  survival = level->survivalMode;
  enemies = level->TotalEnemies;
}

}  // namespace mt
