// GManger: the pieces of the result screen that every kind of event fills the same way.
#include <string>

#include "gameplay/GManger.h"
#include "gameplay/GMangerShared.h"
#include "gameplay/LevelData.h"
#include "platform/core/Log.h"
#include "platform/ui/Widgets.h"
#include "startup/HudWidgets.h"

namespace mt {

// Place 1 reads label 0, so "1st" becomes "1ST"; a place below 1 or past the last label is shown
// as its bare number.
std::string ResultPlace(const GManger& gm, int place) {
  std::string text = place >= 1 && place <= static_cast<int>(gm.placeLabels.size())
                         ? gm.placeLabels[static_cast<std::size_t>(place - 1)]
                         : std::to_string(place);
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

void ShowStars(GManger& gm, int stars) {
  // Stars are only switched on here; a count above the size of Racestar stops at its end, and zero
  // or less shows none.
  for (int i = 0; i < stars && i < static_cast<int>(gm.Racestar.size()); ++i)
    ShowObject(gm.Racestar[static_cast<std::size_t>(i)], true, "Racestar");
}

void ShowFinalNameAndTime(GManger& gm, const std::string& finalTime) {
  SetLabel(gm.playernamefinal, DriverName(gm), "playernamefinal");
  if (gm.MinuteBox.empty()) engine::log::Warn("GManger: no MinuteBox label for the final time");
  else SetLabel(gm.MinuteBox.front(), finalTime, "MinuteBox[0]");
}

void PayOut(GManger& gm, int prizeCut, int skill) {
  const LevelData* level = gm.CurrentLevelData();
  if (!level) {
    engine::log::Warn("GManger: no level record for the payout");
    return;
  }
  // This call has to come first, since it sets the totalmoney that CheckCash adds to the save: a
  // prize of 1000 less a cut of 200 plus skill 50 pays 850.
  gm.CheckRaceCashPrice(level->racePrice - prizeCut, skill);
  gm.CheckCash();
}

}  // namespace mt
