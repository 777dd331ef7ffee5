// GManger: the payout and what the result screen offers afterwards: its buttons, the item and
// xtreme announcements, the in-event truck offer, the rating prompt and rewarded adverts.
#include <string>

#include "gameplay/GManger.h"
#include "gameplay/GMangerShared.h"
#include "startup/HudWidgets.h"
#include "gameplay/LevelData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/AddressBook.h"
#include "platform/services/Advertising.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

constexpr float kXtremePanelSeconds = 4.0f;
constexpr float kTruckPanelSeconds = 3.0f;
constexpr int kOfferedTruck = 1;  // the race truck the result screen sells
constexpr int kOfferedTruckPrice = 3500;
constexpr int kRatingEvery = 3;   // the rating prompt follows every third level (0 included)

void ShowCash(GManger& gm) {
  SetLabel(gm.cash, std::to_string(gm.store().GetInt(keys::kCash)), "cash");
  ShowWidget(gm.cash, true, "cash");
}

}  // namespace

void GManger::CheckRaceCashPrice(int lvl, int skill) {
  SetLabel(racePriceValue, std::to_string(lvl), "racePriceValue");
  SetLabel(skillPriceValue, std::to_string(skill), "skillPriceValue");
  totalmoney = lvl + skill;
  SetLabel(totallevelmoney, std::to_string(totalmoney), "totallevelmoney");
}

void GManger::CheckCash() {
  store().AddInt(keys::kCash, totalmoney);  // saturates: no stored cash can overflow
  ShowCash(*this);
}

void GManger::ActiveFinishBtn() {
  // The money table stays up with the buttons: the player reads the payout while choosing.
  ShowObject(FinishButtons, true, "FinishButtons");
  ResetTime();
}

void GManger::UnlockItems() {
  const XtremePhase phase = PhaseOf(*this);
  if (phase == XtremePhase::Qualify) RunWide().qualifyItemsunlock = true;
  else if (phase == XtremePhase::Race) RunWide().raceItemsunlock = true;
}

void GManger::showXtremepanel() {
  ShowObject(Xtrememodeunlock, true, "Xtrememodeunlock");
  ShowObject(unLockTruck, true, "unLockTruck");
  Invoke("HideXtremepanel", kXtremePanelSeconds);
}

void GManger::HideXtremepanel() {
  ShowObject(Xtrememodeunlock, false, "Xtrememodeunlock");
  ShowObject(unLockTruck, false, "unLockTruck");
}

void GManger::UnlockTruck() {
  const std::string owned = keys::RaceCarOwned(kOfferedTruck);
  if (store().GetString(owned) == keys::kWordUnlock) return;
  const int balance = store().GetInt(keys::kCash);
  if (balance < kOfferedTruckPrice) return;
  // Paying and owning reach the save together.
  const engine::SaveBatch purchase(store());
  store().AddInt(keys::kCash, -kOfferedTruckPrice);
  // The truck just bought becomes the one driven (raising the old choice by one would pick a
  // truck the player may not own once a later truck was chosen in the garage).
  store().SetInt(keys::kSelectedRaceCar, kOfferedTruck);
  store().SetString(owned, keys::kWordUnlock);
  SetLabel(cash, std::to_string(store().GetInt(keys::kCash)), "cash");
  ShowObject(unlock_2Racecar, true, "unlock_2Racecar");
  Invoke("Hidecarunlockpnl", kTruckPanelSeconds);
}

void GManger::Hidecarunlockpnl() { ShowObject(unlock_2Racecar, false, "unlock_2Racecar"); }

void GManger::RateUs() {
  if (store().GetInt(keys::kRated) != 0) return;
  const EventMode mode = ModeOf(*this);
  const bool due = (mode == EventMode::Xtreme && Xtremelevel % kRatingEvery == 0) ||
                   (mode == EventMode::Race && currentlevel % kRatingEvery == 0);
  if (due) ShowObject(rateUs, true, "rateUs");
}

void GManger::Ratenow() {
  store().SetInt(keys::kRated, 1);
  ShowObject(rateUs, false, "rateUs");
  engine().addresses().Open("store_page");
}

void GManger::RewardCoins(int i) {
  if (engine::Advertising* ads = AdvertsOf(*this)) ads->setRewardAmount(i);
  store().SetInt(keys::kRewardAdCall, 1);
}

}  // namespace mt
