// MainMenuManager: choosing the mode, the race group and the level, the level panels' back
// button, the back-button routing of the garage and location panels, and the locked-mode notes.
#include "menu/MainMenuManager.h"
#include "menu/MenuWidgets.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

/// The combat lock notice goes away this long after it was asked to.
constexpr float kLockNoticeSeconds = 2.0f;
/// How much of its colour a race group button keeps while another group is chosen.
constexpr float kDimmedAlpha = 0.3f;
// The first level of the lap and checkpoint groups, for a group not yet played.
constexpr int kFirstLapLevel = 19, kFirstCheckpointLevel = 29;

/// Shows entry `shown` of `buttons` (none when it is outside) and hides the others.
void ShowOneOf(const std::vector<engine::Ref<engine::GameObject>>& buttons, int shown, std::string_view what) {
  for (std::size_t i = 0; i < buttons.size(); ++i) menu::Show(buttons[i], int(i) == shown, what);
}

}  // namespace

// Groups count from 0 here (sprint, laps, checkpoints), one below the 1 to 3 kept under
// kCurrentRaceMode. The three buttons are told apart by alpha alone: the chosen one goes to full
// alpha and lends its RGB to the others.
void MainMenuManager::HighlightGroup(std::size_t group) {
  // Without the chosen button there is no colour to copy, so the others keep their look as well.
  if (group >= raceModeBtn.size() || !raceModeBtn[group]) {
    engine::log::Warn("menu: race group button ", group, " is not set on the scene");
    return;
  }
  engine::Image& chosen = *raceModeBtn[group];
  chosen.color.a = 1.0f;
  // The other buttons' own RGB is overwritten, not just dimmed. Empty entries are skipped.
  for (std::size_t i = 0; i < raceModeBtn.size(); ++i)
    if (i != group && raceModeBtn[i]) raceModeBtn[i]->color = glm::vec4(glm::vec3(chosen.color), kDimmedAlpha);
}

// The word stored under kRace is what the back-button routing and the tyre panel later read to
// tell the modes apart.
void MainMenuManager::RaceModeSelection() {
  store().SetString(keys::kRace, keys::kModeRace);
  const int last = store().GetInt(keys::kCurrentRaceMode);  // 1 sprint, 2 laps, 3 checkpoints
  // A stored 2 lights button 1. Anything outside 1 to 3 has no button, and the highlight stays as
  // it was.
  if (last >= 1 && last <= 3) HighlightGroup(std::size_t(last - 1));
  PlayClick(true);
}

void MainMenuManager::CombatModeSelection() {
  store().SetString(keys::kRace, keys::kModeCombat);
  PlayClick(true);
}

void MainMenuManager::XtremeModeSelection() {
  store().SetString(keys::kRace, keys::kModeXtreme);
  PlayClick(true);
}

void MainMenuManager::StuntModeSelection() {
  store().SetString(keys::kRace, keys::kModeStunt);
  PlayClick(true);
}

void MainMenuManager::SprintMode() {
  HighlightGroup(0);
  // Sprint levels are stored unshifted: raceStartFinish 5 gives level 5, while 0 or less gives
  // level 1.
  store().SetInt(keys::kCurrentLevel, raceStartFinish <= 0 ? 1 : raceStartFinish);
  store().SetInt(keys::kCurrentRaceMode, 1);
}

void MainMenuManager::LapMode() {
  HighlightGroup(1);
  const int sprints = int(raceModeFinishPoint.size());
  // Lap levels are numbered on from the sprints: with 18 finish points and raceLapsMode 3 the
  // level is 3 + 18 - 1 = 20. The fallback is a constant and does not follow the list's length.
  store().SetInt(keys::kCurrentLevel, raceLapsMode <= 0 ? kFirstLapLevel : raceLapsMode + sprints - 1);
  store().SetInt(keys::kCurrentRaceMode, 2);
}

void MainMenuManager::CheckPoint() {
  HighlightGroup(2);
  const int sprints = int(raceModeFinishPoint.size()), laps = int(racemodeLaps.size());
  // Checkpoint levels come after both other groups: with 18 sprints, 10 laps and raceCheckMode 3
  // the level is 10 + 3 + 18 - 2 = 29.
  store().SetInt(keys::kCurrentLevel, raceCheckMode <= 0 ? kFirstCheckpointLevel : laps + raceCheckMode + sprints - 2);
  store().SetInt(keys::kCurrentRaceMode, 3);
}

void MainMenuManager::setlevel(int level) { store().SetInt(keys::kCurrentLevel, level); }

void MainMenuManager::setxtremelevel(int level) { store().SetInt(keys::kCurrentXtremeLevel, level); }

void MainMenuManager::Xtrememode(const std::string& word) { store().SetString(keys::kXtremeMode, word); }

// The three completion hooks raise one shared flag, which the next RaceModeBackbtnclick uses up.
void MainMenuManager::Circuitracelevelcompleted() { Racemodelevelcompletedbtn = true; }
void MainMenuManager::lapracelevelcompleted() { Racemodelevelcompletedbtn = true; }
void MainMenuManager::CheckPointRacelevelCompleted() { Racemodelevelcompletedbtn = true; }

// Entry 3 of UI_panels and the trio 2, 4, 5 are opposites: after a completed level the first is
// shown and the trio hidden, otherwise the reverse.
void MainMenuManager::RaceModeBackbtnclick() {
  for (const auto& panel : raceModes) menu::Show(panel, false, "raceModes");
  const bool completed = Racemodelevelcompletedbtn;
  menu::ShowEntry(UI_panels, 3, completed, "UI_panels");
  for (std::size_t i : {2u, 4u, 5u}) menu::ShowEntry(UI_panels, i, !completed, "UI_panels");
  // The flag counts for one press; left set, every later back press would lead to entry 3 again.
  Racemodelevelcompletedbtn = false;
}

// The saved mode word picks the button, so the mode has to be stored before this runs.
void MainMenuManager::levelBtnClick_GaragenBackBTnON(int /*ignored*/) {
  const std::string mode = store().GetString(keys::kRace);
  // An empty or unknown word gives -1, which hides every back button.
  const int shown = mode == keys::kModeRace     ? 0
                    : mode == keys::kModeCombat ? 1
                    : mode == keys::kModeStunt  ? 2
                    : mode == keys::kModeXtreme ? 3
                                                : -1;
  ShowOneOf(UI_garageBackBTN, shown, "UI_garageBackBTN");
}

// Race and stunt share entry 0 here, so the numbers differ from the garage's: xtreme is 2, not 3.
void MainMenuManager::playBtnClick_locationBackBTnON(int /*ignored*/) {
  const std::string mode = store().GetString(keys::kRace);
  const int shown = mode == keys::kModeRace || mode == keys::kModeStunt ? 0
                    : mode == keys::kModeCombat                         ? 1
                    : mode == keys::kModeXtreme                         ? 2
                                                                        : -1;
  ShowOneOf(UI_locationBackBTN, shown, "UI_locationBackBTN");
}

// The method is named by a string, which the compiler does not check against HideCombattag.
void MainMenuManager::HideCombatlvllock() { Invoke("HideCombattag", kLockNoticeSeconds); }

void MainMenuManager::HideCombattag() { menu::Show(combatlockpnl, false, "combatlockpnl"); }

// Just one of the two notes is up at a time; combatmodecheck makes the opposite swap.
void MainMenuManager::xtrememodecheck() {
  menu::Show(racemodeunlock, false, "racemodeunlock");
  menu::Show(combatmodeunlock, true, "combatmodeunlock");
}

void MainMenuManager::combatmodecheck() {
  menu::Show(racemodeunlock, true, "racemodeunlock");
  menu::Show(combatmodeunlock, false, "combatmodeunlock");
}

}  // namespace mt
