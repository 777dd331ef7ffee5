// GManger: the result of a combat event: the enemies destroyed, the place and its payout, the
// progress a win opens (and the xtreme mode it opens from level 39 on).
#include <string>

#include "gameplay/GManger.h"
#include "gameplay/GMangerShared.h"
#include "gameplay/LevelGroups.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "startup/HudWidgets.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

struct CombatPlace {
  int place;
  int prizeCut;  // taken off the level's prize
  int skill;
  int stars;
};
// Third and fourth place pay more cash than second: the cut grows with the skill part, not
// with the place.
constexpr CombatPlace kCombatPlaces[] = {{1, 0, 100, 3}, {2, 400, 60, 2}, {3, 220, 30, 1}, {4, 280, 0, 0}};

constexpr float kXtremePanelDelaySeconds = 0.5f;
constexpr const char* kEnemyDownCaption = "Enemy Down        ";

void OpenXtremeMode(GManger& gm) {
  engine::SaveStore& store = gm.store();
  if (!CombatWinOpensXtreme(gm.currentlevel) || store.HasKey(keys::kXtremeModeUnlocked)) return;
  store.SetString(keys::kXtremeModeUnlocked, keys::kWordTrue);
  gm.Invoke("showXtremepanel", kXtremePanelDelaySeconds);
}

void WinCombat(GManger& gm, const std::string& finalTime) {
  if (GroupOfLevel(gm.currentlevel) == LevelGroup::Combat) {
    WriteCombatWinProgress(gm);
    OpenXtremeMode(gm);
    SendResultEvents(gm, true);
  }
  ShowFinalNameAndTime(gm, finalTime);
  gm.Lang_localization_MissionComp();
}

void LoseCombat(GManger& gm, const std::string& finalTime) {
  if (GroupOfLevel(gm.currentlevel) == LevelGroup::Combat) SendResultEvents(gm, false);
  ShowFinalNameAndTime(gm, finalTime);
  gm.Lang_localization_MissionFailed();
  ShowObject(gm.nextRacebutton, false, "nextRacebutton");
}

}  // namespace

void GManger::FinishCombat(int place, const std::string& finalTime) {
  SetLabel(missionEndDetails, kEnemyDownCaption + std::to_string(RunWide().enemyDown), "missionEndDetails");
  StopPlayerAutoFire();
  ShowObject(WeaponsButton, false, "WeaponsButton");
  // A place past the table (a fifth truck) gets no place text and no payout: only the loss.
  for (const CombatPlace& result : kCombatPlaces) {
    if (result.place != place) continue;
    SetLabel(playerPositionTxt, ResultPlace(*this, place), "playerPositionTxt");
    PayOut(*this, result.prizeCut, result.skill);
    ShowStars(*this, result.stars);
  }
  if (place == 1) WinCombat(*this, finalTime);
  else if (place > 1) LoseCombat(*this, finalTime);
}

}  // namespace mt
