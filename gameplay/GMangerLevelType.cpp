// The level-type set-up at the green light: which clocks, panels, ranking and weapons the event
// uses.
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
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

constexpr int kSurvivalStageSeconds = 60;  // each later survival stage of a run lasts a minute more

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

/// The kills panel of the armed events: the enemies destroyed and the player's health panel.
void KillsPanel(GManger& gm) {
  ShowWidget(gm.enemykilled, true, "enemykilled");
  ShowObject(gm.Healthpnl, true, "Healthpnl");
  gm.ShowKills(RunWide().enemyDown);  // the count reads from the start, not from the first kill
}

void PlayerHealth(GManger& gm) { ShowObject(gm.playerhealth, true, "playerhealth"); }

/// A survival stage's countdown: the level's time on the first stage of a run, a minute more on
/// every later one (kept in "survialTime", so it grows by a minute each stage).
int SurvivalSeconds(GManger& gm, const LevelData& level) {
  engine::SaveStore& store = gm.store();
  if (RunWide().survivallevel_counter == 0) store.SetInt(keys::kSurvivalTime, level.survivallevelTime);
  else if (RunWide().survivallevel_counter > 0) store.AddInt(keys::kSurvivalTime, kSurvivalStageSeconds);
  return store.GetInt(keys::kSurvivalTime);
}

void XtremeRow(GManger& gm, const LevelData& level) {
  ClockOn(gm);
  RankingOn(gm);
  PlayerPanel(gm);
  if (PhaseOf(gm) == XtremePhase::Qualify) {
    ShowObject(gm.checkpoint_pnl, true, "checkpoint_pnl");
    ShowObject(gm.checkpoint, false, "checkpoint");
    Countdown(gm, level.checkpointstarttime);
  }
}

void CombatCheckpointsRow(GManger& gm, const LevelData& level) {
  KillsPanel(gm);
  ClockOn(gm);
  RankingOn(gm);
  PlayerPanel(gm);
  PlayerHealth(gm);
  ShowWidget(gm.checkpoints, true, "checkpoints");
  Countdown(gm, level.checkpointstarttime, level.checkpointtime);
  ShowObject(gm.checkpoint_pnl, true, "checkpoint_pnl");
  gm.CheckEnemyAndPlayer();
}

void SurvivalRow(GManger& gm, const LevelData& level) {
  const int seconds = SurvivalSeconds(gm, level);
  ShowWidget(gm.enemykilled, true, "enemykilled");
  gm.ShowKills(RunWide().enemyDown);
  PlayerHealth(gm);
  RankingOn(gm);
  PlayerPanel(gm);
  Countdown(gm, seconds);
  // The stage is against the countdown: it shows on the countdown panel, as a checkpoint run's.
  ShowObject(gm.checkpoint_pnl, true, "checkpoint_pnl");
  gm.CheckEnemyAndPlayer();
}

void RaceCheckpointsRow(GManger& gm, const LevelData& level) {
  ClockOn(gm);
  RankingOn(gm);
  PlayerPanel(gm);
  ShowWidget(gm.checkpoints, true, "checkpoints");
  ShowObject(gm.checkpoint_pnl, true, "checkpoint_pnl");
  Countdown(gm, level.checkpointstarttime, level.checkpointtime);
}

void ArmedLapsRow(GManger& gm) {
  PlayerHealth(gm);
  BestTimes(gm);
  // The lap label sits on its panel; without the panel the count would not show.
  ShowObject(gm.Lappnl, true, "Lappnl");
  ShowWidget(gm.Laps, true, "Laps");
  ShowWidget(gm._missile, true, "_missile");
  ShowWidget(gm.missile, true, "missile");
  PlayerPanel(gm);
  ClockOn(gm);
  RankingOn(gm);
  gm.ShowEnemyHealthBars();
}

void LapsRow(GManger& gm) {
  BestTimes(gm);
  ShowObject(gm.Lappnl, true, "Lappnl");
  ShowWidget(gm.Laps, true, "Laps");
  ClockOn(gm);
  RankingOn(gm);
  PlayerPanel(gm);
}

void SprintRow(GManger& gm) {
  PlayerPanel(gm);
  ClockOn(gm);
  RankingOn(gm);
}

void UnrankedRow(GManger& gm) {
  PlayerPanel(gm);
  PositionRow(gm, false);
  ClockOn(gm);
}

void CombatSprintRow(GManger& gm) {
  KillsPanel(gm);
  PlayerPanel(gm);
  ClockOn(gm);
  RankingOn(gm);
  gm.CheckEnemyAndPlayer();
}

void CombatLapsRow(GManger& gm) {
  ShowWidget(gm.carNos, true, "carNos");
  KillsPanel(gm);
  PlayerPanel(gm);
  ClockOn(gm);
  BestTimes(gm);
  ShowWidget(gm.Laps, true, "Laps");
  ShowObject(gm.Lappnl, true, "Lappnl");
  RankingOn(gm);
  gm.CheckEnemyAndPlayer();
}

/// The first row that matches the event and its level, in the order the rows are tried.
void ApplyLevelType(GManger& gm, const LevelData& level) {
  using enum LevelType;
  const int type = level.levelindex;
  if (ModeOf(gm) == EventMode::Xtreme) XtremeRow(gm, level);
  else if (gm.Combatmode && IsLevelType(type, CombatTarget)) gm.AimAtTarget();
  else if (gm.Checkpointmode && gm.Combatmode && IsLevelType(type, CombatCheckpoints)) CombatCheckpointsRow(gm, level);
  else if (gm.survival) SurvivalRow(gm, level);
  else if (gm.Checkpointmode && gm.Racemode && IsLevelType(type, RaceCheckpoints)) RaceCheckpointsRow(gm, level);
  else if (gm.Racemode && gm.Combatmode && IsLevelType(type, ArmedLaps)) ArmedLapsRow(gm);
  else if (gm.Racemode && IsLevelType(type, Laps)) LapsRow(gm);
  else if (gm.Racemode && IsLevelType(type, Sprint)) SprintRow(gm);
  else if (gm.Racemode && IsLevelType(type, Unranked)) UnrankedRow(gm);
  else if (gm.Racemode && gm.Combatmode && IsLevelType(type, CombatSprint)) CombatSprintRow(gm);
  else if (gm.Racemode && IsLevelType(type, CombatLaps)) CombatLapsRow(gm);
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
  // The player can be destroyed in every armed event, so its health shows in every one.
  if (Combatmode) PlayerHealth(*this);
  CommonTail(*this);
}

}  // namespace mt
