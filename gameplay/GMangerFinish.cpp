// GManger: the finish sequence: the result screen, and for race and xtreme events the place,
// the progress a win opens, the skip button after repeated losses, the payout and the stars
// (the combat result is in GMangerCombatFinish.cpp).
#include <string>

#include "gameplay/GManger.h"
#include "gameplay/GMangerShared.h"
#include "startup/HudWidgets.h"
#include "gameplay/LevelData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/Advertising.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "race/LapTimeManager.h"
#include "combat/PlayerManager.h"
#include "race/PlayerRace_Manager.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

constexpr double kResultDelaySeconds = 2.0;
constexpr float kFinishButtonsDelaySeconds = 2.0f;
constexpr float kUnlockItemsDelaySeconds = 1.0f;
constexpr const char* kPlayerCarName = "playercar";

// Payout: a win pays the level's prize and 60 for skill; a loss 400 less and 20.
constexpr int kWinSkill = 60;
constexpr int kLossPrizeCut = 400;
constexpr int kLossSkill = 20;

struct RunnerUp {
  int place;
  int stars;
};
constexpr RunnerUp kRunnersUp[] = {{2, 2}, {3, 1}, {4, 0}};

void ShowRunnerUp(GManger& gm, int place) {
  for (const RunnerUp& result : kRunnersUp) {
    if (result.place != place) continue;
    SetLabel(gm.playerPositionTxt, ResultPlace(gm, place), "playerPositionTxt");
    ShowStars(gm, result.stars);
  }
}

void ShowWin(GManger& gm, const std::string& finalTime) {
  ShowFinalNameAndTime(gm, finalTime);
  gm.Lang_localization_MissionComp();
  PayOut(gm, 0, kWinSkill);
  ShowStars(gm, 3);
}

void ShowLoss(GManger& gm, const std::string& finalTime) {
  ShowFinalNameAndTime(gm, finalTime);
  gm.Lang_localization_MissionFailed();
  PayOut(gm, kLossPrizeCut, kLossSkill);
}

void ShowResultScreen(GManger& gm) {
  if (IsLastLevelOfGroup(gm.currentlevel)) ShowObject(gm.nextRacebutton, false, "nextRacebutton");
  if (gm.lapTime_manager) {
    ShowObject(gm.lapTime_manager->gameTimer, false, "gameTimer");
    gm.lapTime_manager->checktimer = false;
  } else {
    engine::log::Warn("GManger::FinishRace: no lap timer to stop");
  }
  gm.HideFinalLap();  // the result panel stands alone
  ShowObject(gm.raceFinishscreen, true, "raceFinishscreen");
  ShowObject(gm.finishRewards, true, "finishRewards");
  gm.Invoke("ActiveFinishBtn", kFinishButtonsDelaySeconds);
  ShowObject(gm.canvasBtn, false, "canvasBtn");
  gm.RateUs();
  gm.RemoveMudTexture();
}

// --- Race events ---------------------------------------------------------------------------

void WinRace(GManger& gm, const std::string& finalTime) {
  const int L = gm.currentlevel;
  if (RaceWinProgress(L)) {  // every level but the last of its group
    WriteRaceWinProgress(gm);
    SetLabel(gm.playerPositionTxt, GroupOfLevel(L) == LevelGroup::Checkpoints ? "" : ResultPlace(gm, 1), "playerPositionTxt");
    SendResultEvents(gm, true);
  }
  RunWide().firsttimeskipBtn = false;
  ShowWin(gm, finalTime);
}

void LoseRace(GManger& gm, const std::string& finalTime) {
  const LevelGroup group = GroupOfLevel(gm.currentlevel);
  if (group == LevelGroup::Sprint || group == LevelGroup::Laps) {
    // Skipping is offered from the second lost race of the run on; a win withdraws it again.
    if (RunWide().firsttimeskipBtn) ShowObject(gm.SkipButton, true, "SkipButton");
    RunWide().firsttimeskipBtn = true;
  }
  if (IsRaceGroup(group)) SendResultEvents(gm, false);
  ShowLoss(gm, finalTime);
  ShowObject(gm.nextRacebutton, false, "nextRacebutton");
}

void FinishRaceEvent(GManger& gm, const std::string& finalTime) {
  const int place = gm.racemanager->playerpos;
  if (place == 1) WinRace(gm, finalTime);
  ShowRunnerUp(gm, place);
  if (place > 1) LoseRace(gm, finalTime);
}

// --- Xtreme events -------------------------------------------------------------------------

void AnnounceNext(GManger& gm, const std::string& track, const char* mode) {
  SetLabel(gm.trackText, track, "trackText");
  SetLabel(gm.modetext, mode, "modetext");
}

/// The level's item unlock follows the run-wide flag; a first win raises that a second later.
void UnlockLevelItems(GManger& gm, bool unlockedThisRun) {
  if (LevelData* level = gm.CurrentLevelData()) level->itemsunlock = unlockedThisRun;
  if (!unlockedThisRun) gm.Invoke("UnlockItems", kUnlockItemsDelaySeconds);
}

void OpenXtremeRace(GManger& gm) {
  const int X = gm.Xtremelevel;
  engine::SaveStore& store = gm.store();
  if (!store.HasKey(keys::kXtremeRaceLevel)) {
    store.SetInt(keys::kXtremeRaceLevel, X);
    AnnounceNext(gm, "track 1", "Race");
  } else if (X >= store.GetInt(keys::kXtremeRaceLevel)) {
    store.SetInt(keys::kXtremeRaceLevel, X);
    if (X >= 2 && X <= 5) AnnounceNext(gm, "level " + std::to_string(X), "Race");
  }
}

void OpenNextQualify(GManger& gm) {
  const int X = gm.Xtremelevel;
  engine::SaveStore& store = gm.store();
  if (X >= store.GetInt(keys::kXtremeQualifyLevel)) {
    store.SetInt(keys::kXtremeQualifyLevel, X + 1);
    if (X >= 1 && X <= 4) AnnounceNext(gm, "level " + std::to_string(X + 1), "qualify");
  }
  if (gm.XtrememodeLevels.size() == static_cast<std::size_t>(X) + 1) {
    // After the last xtreme level there is no next qualifying run to open.
    store.AddInt(keys::kXtremeQualifyLevel, -1);
    ShowObject(gm.itemsUnlocked, false, "itemsUnlocked");
    ShowObject(gm.nextRacebutton, false, "nextRacebutton");
  }
}

void WinXtreme(GManger& gm, XtremePhase phase, const std::string& finalTime) {
  if (phase == XtremePhase::Qualify) {
    UnlockLevelItems(gm, RunWide().qualifyItemsunlock);
    OpenXtremeRace(gm);
  } else {
    UnlockLevelItems(gm, RunWide().raceItemsunlock);
    OpenNextQualify(gm);
  }
  SetLabel(gm.playerPositionTxt, ResultPlace(gm, 1), "playerPositionTxt");
  ShowWin(gm, finalTime);
  SendResultEvents(gm, true);
}

void LoseXtreme(GManger& gm, const std::string& finalTime) {
  // A lost run opens nothing: the next-level button would lead past it, so it goes (after a
  // lost qualifying run too, which would otherwise lead straight into the race).
  ShowObject(gm.nextRacebutton, false, "nextRacebutton");
  ShowLoss(gm, finalTime);
  SendResultEvents(gm, false);
}

void FinishXtremeEvent(GManger& gm, const std::string& finalTime) {
  const XtremePhase phase = PhaseOf(gm);
  if (phase == XtremePhase::Other) return;
  const int place = gm.racemanager->playerpos;
  if (place == 1) WinXtreme(gm, phase, finalTime);
  if (phase == XtremePhase::Race) ShowRunnerUp(gm, place);
  if (place > 1) LoseXtreme(gm, finalTime);
}

}  // namespace

engine::Sequence GManger::FinishRace(int /*pos: the place is read from the truck*/, std::string /*playername*/,
                                     engine::Ref<engine::GameObject> vehicle, std::string Finaltime) {
  co_await engine::WaitSeconds(kResultDelaySeconds);
  ShowObject(finishimg, false, "finishimg");
  if (engine::Advertising* ads = AdvertsOf(*this)) ads->ShowBanner();
  if (!vehicle || vehicle->name() != kPlayerCarName) co_return;
  ShowResultScreen(*this);
  const EventMode mode = ModeOf(*this);
  if (mode == EventMode::Combat) {
    if (!playermanager) {
      engine::log::Warn("GManger::FinishRace: no player combat truck to read the result from");
      co_return;
    }
    const engine::SaveBatch result(store());
    FinishCombat(playermanager->playerpos, Finaltime);
    co_return;
  }
  if (mode != EventMode::Race && mode != EventMode::Xtreme) co_return;
  if (!racemanager) {
    engine::log::Warn("GManger::FinishRace: no player race truck to read the result from");
    co_return;
  }
  // One result is one write: its progress, markers and payout reach the save together or not at
  // all. The batch stays within this frame (no co_await below it).
  const engine::SaveBatch result(store());
  if (mode == EventMode::Race) FinishRaceEvent(*this, Finaltime);
  else FinishXtremeEvent(*this, Finaltime);
}

}  // namespace mt
