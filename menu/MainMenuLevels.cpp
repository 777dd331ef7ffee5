// MainMenuManager: the saved progress turned into open level buttons, counters, bars and mode
// locks when the menu starts.
#include "menu/MainMenuManager.h"
#include "menu/MenuWidgets.h"
#include "platform/store/SaveStore.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

// Progress that means every level of the three race groups has been reached.
constexpr int kAllSprints = 18, kAllLapRaces = 10, kAllCheckpointRaces = 7;
/// Stunt progress that opens race and combat, and combat progress that opens xtreme.
constexpr int kStuntToOpenRace = 15, kCombatToOpenXtreme = 5;

// Only ever unlocks, so calling it again on an open entry changes nothing.
void Open(LevelButtonEntry& entry) {
  menu::SetInteractable(entry.levelbutton, true, "levelbutton");
  menu::Show(entry.Lockimg, false, "Lockimg");
}

/// Opens entries 1 up to and including `last`; entry 0 is left as the scene has it.
void OpenUpTo(std::vector<LevelButtonEntry>& list, int last) {
  // Stops at the end of the list, so saved progress beyond it is harmless. Progress 3 opens
  // entries 1, 2 and 3; progress 0 opens none.
  for (int k = 1; k <= last && k < int(list.size()); ++k) Open(list[std::size_t(k)]);
}

/// "p/n" of a race group: n levels, p reached (1 before any progress).
std::string Counter(int progress, std::size_t entries) {
  // Entry 0 is not counted as a level: 19 entries with progress 18 give "18/18", and with progress
  // 0 "1/18".
  return std::to_string(progress <= 0 ? 1 : progress) + "/" + std::to_string(int(entries) - 1);
}

void SetBar(const engine::Ref<engine::Slider>& bar, const engine::Ref<engine::Text>& text, float value,
            const char* prefix, std::string_view what) {
  // Set without notifying, so filling the bar from saved progress does not run the slider's change
  // handlers.
  if (engine::Slider* s = bar.get()) s->SetValueWithoutNotify(value);
  menu::SetLabel(text, prefix + menu::ShortNumber(value), what);
}

// Entry 0 is left out here too: progress 10 in a list of 21 gives 50. A list without levels gives
// 0, which avoids dividing by zero.
float Percent(int progress, std::size_t entries) {
  return entries > 1 ? float(progress) / float(entries - 1) * 100.0f : 0.0f;
}

}  // namespace

// Loads the saved progress into the members first, then derives buttons, counters, bars and
// location locks from them. It must run before CheckCombatlvllock, which reads stuntlevels and
// checkcombatlevel from here.
void MainMenuManager::CheckRaceLevels_Vehicles() {
  engine::SaveStore& s = store();
  raceStartFinish = s.GetInt(keys::kRaceStartFinish);
  raceLapsMode = s.GetInt(keys::kRaceLapsMode);
  raceCheckMode = s.GetInt(keys::kRaceCheckPointsMode);
  combatmodelevels = s.GetInt(keys::kCombatLevels);
  stuntlevels = s.GetInt(keys::kStuntLevel);
  xtremeracelvl = s.GetInt(keys::kXtremeRaceLevel);
  xtremequalifylvl = s.GetInt(keys::kXtremeQualifyLevel);
  checkcombatlevel = combatmodelevels;

  // All three groups must stand at exactly these values. Each list is then opened to its end,
  // including entries past what its own progress would reach.
  if (raceStartFinish == kAllSprints && raceLapsMode == kAllLapRaces && raceCheckMode == kAllCheckpointRaces) {
    OpenUpTo(raceModeFinishPoint, int(raceModeFinishPoint.size()) - 1);
    OpenUpTo(racemodeLaps, int(racemodeLaps.size()) - 1);
    OpenUpTo(raceModeCheckpoints, int(raceModeCheckpoints.size()) - 1);
  }
  // True when progress equals the last index, for example 20 with 21 entries. This also opens the
  // combat button, whatever the stunt progress is.
  if (int(combatmodes.size()) == combatmodelevels + 1) {
    OpenUpTo(combatmodes, int(combatmodes.size()) - 1);
    menu::SetInteractable(combatlvlBtn, true, "combatlvlBtn");
    menu::Show(combatlvlcheckBtn, false, "combatlvlcheckBtn");
  }
  // The usual case, with each group opened as far as its own progress. It also runs after the
  // blocks above, where it merely repeats some entries.
  OpenUpTo(raceModeFinishPoint, raceStartFinish);
  OpenUpTo(racemodeLaps, raceLapsMode);
  OpenUpTo(raceModeCheckpoints, raceCheckMode);
  OpenUpTo(combatmodes, combatmodelevels);
  OpenUpTo(stuntmodes, stuntlevels);
  OpenUpTo(xtremelevels, xtremeracelvl);
  OpenUpTo(xtremequalify, xtremequalifylvl);

  menu::SetLabel(raceCircuitlevelcomplete, Counter(raceStartFinish, raceModeFinishPoint.size()), "raceCircuitlevelcomplete");
  menu::SetLabel(racelaplevelcomplete, Counter(raceLapsMode, racemodeLaps.size()), "racelaplevelcomplete");
  menu::SetLabel(racecheckpointlevelcomplete, Counter(raceCheckMode, raceModeCheckpoints.size()),
                 "racecheckpointlevelcomplete");

  const std::size_t raceEntries = raceModeFinishPoint.size() + racemodeLaps.size() + raceModeCheckpoints.size();
  // The 3 taken off are the entry 0 of each list. Lists of 19, 11 and 8 make 38 entries and 35
  // levels, so a combined progress of 7 gives 20. The groups are weighted by their number of
  // levels, not averaged.
  const float race = raceEntries > 3 ? float(raceStartFinish + raceLapsMode + raceCheckMode) / float(raceEntries - 3) * 100.0f
                                     : 0.0f;
  SetBar(racePercentSld, racelvlpercent, race, "%", "racelvlpercent");
  SetBar(combatpercentsld, combatlvlpercent, Percent(combatmodelevels, combatmodes.size()), "%", "combatlvlpercent");
  SetBar(stuntpercentsld, stuntlvlpercent, Percent(stuntlevels, stuntmodes.size()), "", "stuntlvlpercent");
  SetBar(xtremepercentsld, xtremelvlpercent, Percent(xtremeracelvl, xtremelevels.size()), "", "xtremelvlpercent");

  // Starts at 0, unlike the level lists, since location 0 has a lock of its own. init stores its
  // opened locations before calling this, so their locks stay hidden.
  for (std::size_t i = 0; i < locationsLock.size(); ++i)
    menu::Show(locationsLock[i], store().GetString(keys::LocationOpen(int(i))) != keys::kWordTrue, "locationsLock");
}

// Opens modes by progress and never locks one again. Stunt progress 14 changes nothing, while 15
// opens race and combat together.
void MainMenuManager::CheckCombatlvllock() {
  if (stuntlevels >= kStuntToOpenRace) {
    menu::SetInteractable(combatlvlBtn, true, "combatlvlBtn");
    menu::SetInteractable(RaceBtn, true, "RaceBtn");
    menu::Show(combatlvlcheckBtn, false, "combatlvlcheckBtn");
    menu::Show(RacelvlcheckBtn, false, "RacelvlcheckBtn");
  }
  // Tested apart from the stunt progress, so combat progress of 5 is enough by itself.
  if (checkcombatlevel >= kCombatToOpenXtreme) {
    menu::SetInteractable(xtremeBtn, true, "xtremeBtn");
    menu::Show(xtremelvlcheckBtn, false, "xtremelvlcheckBtn");
  }
}

}  // namespace mt
