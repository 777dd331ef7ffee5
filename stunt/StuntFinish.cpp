// Stunt_gManager: the finish of a course: progress, the result screen, the rating prompt, the
// clear events, the reward after damage and the cash; and the headlines in the player's language.
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/Advertising.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "startup/SaveKeys.h"
#include "stunt/StuntAnalytics.h"
#include "stunt/StuntLevelData.h"
#include "stunt/StuntPlayer.h"
#include "startup/HudWidgets.h"
#include "stunt/Stunt_gManager.h"

namespace mt {
namespace {

constexpr double kResultDelaySeconds = 1.0;
constexpr float kFinishButtonsDelaySeconds = 3.0f;
constexpr int kRatingEvery = 3;

/// Finishing a course opens the next; after the last one the key names the last course.
void WriteProgress(Stunt_gManager& gm) {
  engine::SaveStore& store = gm.store();
  if (gm.currentlevel >= store.GetInt(keys::kStuntLevel)) store.SetInt(keys::kStuntLevel, gm.currentlevel + 1);
  if (gm.currentlevel + 1 == static_cast<int>(gm.Levels.size())) {
    ShowObject(gm.nextRacebutton, false, "nextRacebutton");
    store.SetInt(keys::kStuntLevel, static_cast<int>(gm.Levels.size()) - 1);
  }
}

void ShowResultScreen(Stunt_gManager& gm) {
  gm.Lang_localization_MissionComp();
  ShowObject(gm.raceFinishscreen, true, "raceFinishscreen");
  gm.Invoke("ActiveFinishBtn", kFinishButtonsDelaySeconds);
  ShowObject(gm.canvas, false, "canvas");
  ShowObject(gm.gameplyUI, false, "gameplyUI");  // the card speaks for the driver now
  if (gm.currentlevel % kRatingEvery == 0 && gm.store().GetInt(keys::kRated) == 0)
    ShowObject(gm.rateUs, true, "rateUs");
}

/// The course's price less the damage, added to the cash (lowering it when the damage is more).
void PayReward(Stunt_gManager& gm) {
  const StuntLevelData* level = gm.CurrentLevelData();
  const int price = level ? level->racePrice : 0;
  if (!level) engine::log::Warn("Stunt_gManager: no course record for the reward");
  SetLabel(gm.Rewards, std::to_string(price), "Rewards");
  SetLabel(gm.Damagevlue, std::to_string(gm.damage), "Damagevlue");
  gm.totalmoney = price - gm.damage;
  SetLabel(gm.totallevelmoney, std::to_string(gm.totalmoney), "totallevelmoney");
  gm.store().AddInt(keys::kCash, gm.totalmoney);
  SetLabel(gm.cash, std::to_string(gm.store().GetInt(keys::kCash)), "cash");
  ShowWidget(gm.cash, true, "cash");
}


}  // namespace

engine::Sequence Stunt_gManager::FinishRace(std::string playername) {
  co_await engine::WaitSeconds(kResultDelaySeconds);
  // A course failed by its third touch stays failed, whatever rolls over the line afterwards.
  if (ended_) co_return;
  ended_ = true;
  playerNames.push_back(playername);
  if (adCaller) adCaller->ShowBanner();
  // One result is one write: progress, markers and cash reach the save together or not at all.
  // The batch stays within this frame (no wait below it).
  const engine::SaveBatch result(store());
  WriteProgress(*this);
  ShowResultScreen(*this);
  if (stunt_analytics::Reported(currentlevel)) stunt_analytics::SendClear(*this, currentlevel);
  SetLabel(playernamefinal, DriverName(), "playernamefinal");
  SetLabel(MissionStatus, "level Completed", "MissionStatus");
  PayReward(*this);
}

void Stunt_gManager::ActiveFinishBtn() {
  // The money table stays up with the buttons: the player reads the payout while choosing.
  ShowObject(FinishButtons, true, "FinishButtons");
}

void Stunt_gManager::Lang_localization_MissionComp() {
  SetLocalizedLabel(MissionStatus, missionCompleteStatus, store().GetInt(keys::kLanguage), "MissionStatus");
}

void Stunt_gManager::Lang_localization_MissionFailed() {
  SetLocalizedLabel(MissionStatus, missionfailedStatus, store().GetInt(keys::kLanguage), "MissionStatus");
}

}  // namespace mt
