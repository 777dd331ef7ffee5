// The level-type set-up at the green light: which clocks, panels and ranking the event uses.
// Race and xtreme level types; the armed types arrive with the combat events.
#include <optional>

#include "gameplay/GManger.h"
#include "gameplay/GMangerShared.h"
#include "startup/HudWidgets.h"
#include "gameplay/LevelData.h"
#include "gameplay/LevelTypes.h"
#include "gameplay/SavedIndex.h"
#include "platform/core/Log.h"
#include "platform/scene/Renderers.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "race/LapTimeManager.h"
#include "race/PlayerRace_Manager.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

LapTimeManager* Clocks(GManger& gm) {
  if (!gm.lapTime_manager) engine::log::Warn("GManger: no LapTimeManager; the event runs without clocks");
  return gm.lapTime_manager.get();
}

void ClockOn(GManger& gm) {
  if (LapTimeManager* clocks = Clocks(gm)) clocks->activeTimer = true;
}

/// The countdown from `seconds`; `bonus` is what each checkpoint adds, when it adds anything.
void Countdown(GManger& gm, int seconds, std::optional<int> bonus = std::nullopt) {
  LapTimeManager* clocks = Clocks(gm);
  if (!clocks) return;
  clocks->checktimer = true;
  clocks->checkstarttime = static_cast<float>(seconds);
  if (bonus) clocks->checkPointtimer = static_cast<float>(*bonus);
}

/// The player panel's place row: only a level that ranks the trucks has a place to show, so an
/// unranked one shows no empty "Position" box.
void PositionRow(GManger& gm, bool shown) {
  ShowWidget(gm.PositionCaption, shown, "PositionCaption");
  ShowWidget(gm.playerUi_Value, shown, "playerUi_Value");
}

void RankingOn(GManger& gm) {
  gm.calculatePositions = true;
  PositionRow(gm, true);
}

void PlayerPanel(GManger& gm) {
  ShowObject(gm.PlayerUI, true, "PlayerUI");
  SetLabel(gm.playerName, DriverName(gm), "playerName");
}

void BestTimes(GManger& gm) {
  if (LapTimeManager* clocks = Clocks(gm)) {
    ShowWidget(clocks->bestTime, true, "bestTime");
    ShowWidget(clocks->bestTimeUi, true, "bestTimeUi");
  }
}

/// The first row that matches the event and its level.
void ApplyLevelType(GManger& gm, const LevelData& level) {
  if (ModeOf(gm) == EventMode::Xtreme) {
    ClockOn(gm);
    RankingOn(gm);
    PlayerPanel(gm);
    if (PhaseOf(gm) == XtremePhase::Qualify) {
      ShowObject(gm.checkpoint_pnl, true, "checkpoint_pnl");
      ShowObject(gm.checkpoint, false, "checkpoint");
      Countdown(gm, level.checkpointstarttime);
    }
  } else if (gm.Checkpointmode && gm.Racemode && IsLevelType(level.levelindex, LevelType::RaceCheckpoints)) {
    ClockOn(gm);
    RankingOn(gm);
    PlayerPanel(gm);
    ShowWidget(gm.checkpoints, true, "checkpoints");
    ShowObject(gm.checkpoint_pnl, true, "checkpoint_pnl");
    Countdown(gm, level.checkpointstarttime, level.checkpointtime);
  } else if (gm.Racemode && IsLevelType(level.levelindex, LevelType::Laps)) {
    BestTimes(gm);
    ShowObject(gm.Lappnl, true, "Lappnl");
    ShowWidget(gm.Laps, true, "Laps");
    ClockOn(gm);
    RankingOn(gm);
    PlayerPanel(gm);
  } else if (gm.Racemode && IsLevelType(level.levelindex, LevelType::Sprint)) {
    PlayerPanel(gm);
    ClockOn(gm);
    RankingOn(gm);
  } else if (gm.Racemode && IsLevelType(level.levelindex, LevelType::Unranked)) {
    PlayerPanel(gm);
    PositionRow(gm, false);
    ClockOn(gm);
  }
}

/// What every level type gets: the driving camera takes over from the intro camera.
void CommonTail(GManger& gm) {
  ShowObject(gm.animcam, false, "animcam");
  if (engine::Camera* camera = gm.Rcam ? gm.Rcam->camera() : nullptr) camera->setEnabled(true);
  else engine::log::Warn("GManger: the driving camera 'Rcam' has no camera under it");
  ShowObject(gm.Nospnl, true, "Nospnl");
  const int avatar = gm.store().GetInt(keys::kPlayerImg);
  if (!gm.playerImg) engine::log::Warn("GManger: the avatar image 'playerImg' is not set");
  else if (auto k = CheckedIndex(avatar, gm.plyImg.size(), "saved \"playerimg\"")) gm.playerImg->sprite = gm.plyImg[*k];
}

}  // namespace

void GManger::checkleveltype() {
  if (const LevelData* level = CurrentLevelData()) ApplyLevelType(*this, *level);
  CommonTail(*this);
}

}  // namespace mt
