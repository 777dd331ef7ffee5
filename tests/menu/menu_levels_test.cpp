// Progress at menu start: level locks, counters, bars and the mode unlock chain; the race group
// buttons and their level arithmetic; the back-button routing.
#include <gtest/gtest.h>

#include "startup/SaveKeys.h"
#include "tests/menu/menu_scene.h"

namespace {

using mt::test::MenuScene;
namespace keys = mt::keys;

// Puts progress numbers into the save store, opens the menu and reads what it made of them: open
// levels, counters, percentages and the modes that can be entered. Button presses are then judged
// by the level, race mode and mode word they leave in the store and by the panels shown. Progress
// must be stored before Open, which works out the locks, while the current mode can be changed
// later because the routines read it when called. Race and combat levels share one run of numbers:
// sprint from 1, laps from 19, checkpoints from 29 and combat from 36.
std::string TextOf(MenuScene& m, const std::string& name) { return m.Widget(name).GetComponent<engine::Text>()->text; }

// The button and the lock picture have to agree; an entry that can be pressed but still shows its
// lock counts as closed.
bool Open(const mt::LevelButtonEntry& e) { return e.levelbutton->interactable && !e.Lockimg->activeSelf(); }

int OpenEntries(const std::vector<mt::LevelButtonEntry>& list) {
  int open = 0;
  for (const auto& e : list) open += Open(e) ? 1 : 0;
  return open;
}

TEST(MenuLevels, TheListsHoldTheGamesLevels) {
  MenuScene m;
  m.Open();
  // The race lists are one longer than their level counts of 18, 10 and 7, because entry 0 is no
  // playable level. A level's number is therefore its index.
  EXPECT_EQ(m.menu->raceModeFinishPoint.size(), 19u);
  EXPECT_EQ(m.menu->racemodeLaps.size(), 11u);
  EXPECT_EQ(m.menu->raceModeCheckpoints.size(), 8u);
  EXPECT_EQ(m.menu->combatmodes.size(), 22u);
  EXPECT_GE(m.menu->stuntmodes.size(), 20u);
  // Racing and qualifying lists are the same length, so each level has an entry in both.
  EXPECT_EQ(m.menu->xtremelevels.size(), m.menu->xtremequalify.size());
  EXPECT_GE(m.menu->xtremelevels.size(), 6u);
}

TEST(MenuLevels, AFreshStoreOpensOnlyTheFirstLevelsAndLocksEveryModeButStunt) {
  MenuScene m;
  m.Open();
  // The counter starts at 1 because the first level is open, while the percentage below goes by
  // the stored progress and starts at 0.
  EXPECT_EQ(TextOf(m, "raceCircuitlevelcomplete"), "1/18");
  EXPECT_EQ(TextOf(m, "racelaplevelcomplete"), "1/10");
  EXPECT_EQ(TextOf(m, "racecheckpointlevelcomplete"), "1/7");
  EXPECT_EQ(TextOf(m, "racelvlpercent"), "%0");
  EXPECT_FLOAT_EQ(m.menu->racePercentSld->value(), 0.0f);
  // The stunt text carries no percent sign, unlike the race one.
  EXPECT_EQ(TextOf(m, "stuntlvlpercent"), "0");
  for (auto* list : {&m.menu->raceModeFinishPoint, &m.menu->racemodeLaps, &m.menu->raceModeCheckpoints})
    EXPECT_EQ(OpenEntries(*list), 1);
  // Together with the count of one above, this shows that entry 0 stays closed.
  EXPECT_TRUE(Open(m.menu->raceModeFinishPoint[1]));
  EXPECT_TRUE(Open(m.menu->stuntmodes[0]));
  EXPECT_FALSE(Open(m.menu->stuntmodes[1]));
  EXPECT_FALSE(m.menu->RaceBtn->interactable);
  EXPECT_FALSE(m.menu->combatlvlBtn->interactable);
  EXPECT_FALSE(m.menu->xtremeBtn->interactable);
  EXPECT_TRUE(m.menu->RacelvlcheckBtn->activeSelf());
  EXPECT_TRUE(m.menu->xtremelvlcheckBtn->activeSelf());
  // Stunt is the start of the unlock chain, so it must be open with nothing saved.
  EXPECT_TRUE(m.Widget("stuntlvlBtn").GetComponent<engine::Button>()->interactable);
}

struct UnlockCase {
  int stunt, combat;
  bool raceOpen, xtremeOpen;
};

class MenuLevelsUnlock : public testing::TestWithParam<UnlockCase> {};

TEST_P(MenuLevelsUnlock, RaceAndCombatOpenAtStunt15AndXtremeAtCombat5) {
  MenuScene m;
  m.store().SetInt(keys::kStuntLevel, GetParam().stunt);
  m.store().SetInt(keys::kCombatLevels, GetParam().combat);
  m.Open();
  EXPECT_EQ(m.menu->RaceBtn->interactable, GetParam().raceOpen);
  // Combat shares the race condition, so one flag in the case serves both modes.
  EXPECT_EQ(m.menu->combatlvlBtn->interactable, GetParam().raceOpen);
  // The button that explains the lock is shown exactly while its mode is closed.
  EXPECT_EQ(m.menu->RacelvlcheckBtn->activeSelf(), !GetParam().raceOpen);
  EXPECT_EQ(m.menu->combatlvlcheckBtn->activeSelf(), !GetParam().raceOpen);
  EXPECT_EQ(m.menu->xtremeBtn->interactable, GetParam().xtremeOpen);
  EXPECT_EQ(m.menu->xtremelvlcheckBtn->activeSelf(), !GetParam().xtremeOpen);
}

// 14 and 15, and 4 and 5, sit on either side of the two limits. The third case has combat at 5
// with stunt at 14: xtreme opens although race and combat stay closed, so it depends on combat
// progress alone.
INSTANTIATE_TEST_SUITE_P(Chain, MenuLevelsUnlock,
                         testing::Values(UnlockCase{14, 4, false, false}, UnlockCase{15, 4, true, false},
                                         UnlockCase{14, 5, false, true}, UnlockCase{19, 12, true, true}));

TEST(MenuLevels, EveryRaceGroupWonOpensEveryRaceLevelAndTheBarReadsAHundred) {
  MenuScene m;
  m.store().SetInt(keys::kRaceStartFinish, 18);
  m.store().SetInt(keys::kRaceLapsMode, 10);
  m.store().SetInt(keys::kRaceCheckPointsMode, 7);
  m.Open();
  // Eighteen of the nineteen entries: even full progress leaves entry 0 closed.
  EXPECT_EQ(OpenEntries(m.menu->raceModeFinishPoint), 18);
  EXPECT_EQ(OpenEntries(m.menu->racemodeLaps), 10);
  EXPECT_EQ(OpenEntries(m.menu->raceModeCheckpoints), 7);
  // 18 + 10 + 7 makes all 35 race levels.
  EXPECT_EQ(TextOf(m, "racelvlpercent"), "%100");
  EXPECT_EQ(TextOf(m, "raceCircuitlevelcomplete"), "18/18");
}

TEST(MenuLevels, ProgressOpensTheLevelsUpToItsValueAndTheCountersAndBarsShowIt) {
  MenuScene m;
  m.store().SetInt(keys::kRaceStartFinish, 6);
  m.store().SetInt(keys::kCombatLevels, 7);
  m.store().SetInt(keys::kStuntLevel, 5);
  m.store().SetInt(keys::kXtremeRaceLevel, 2);
  m.Open();
  EXPECT_TRUE(Open(m.menu->raceModeFinishPoint[6]));
  EXPECT_FALSE(Open(m.menu->raceModeFinishPoint[7]));
  EXPECT_EQ(TextOf(m, "raceCircuitlevelcomplete"), "6/18");
  // The texts hold seven significant digits: 600 / 35 = 17.142857 becomes 17.14286, and 500 / 19 =
  // 26.315789 becomes 26.31579.
  EXPECT_EQ(TextOf(m, "racelvlpercent"), "%17.14286");  // 6 of the 35 race levels
  EXPECT_EQ(TextOf(m, "combatlvlpercent"), "%33.33334");  // 7 of 21, in single precision
  EXPECT_EQ(TextOf(m, "stuntlvlpercent"), "26.31579");      // 5 of 19, without the sign
  EXPECT_EQ(OpenEntries(m.menu->stuntmodes), 6);  // course 0 and 1..5
  // Progress of 2 opens level 2 and not level 3, the same rule as in the other modes.
  EXPECT_TRUE(Open(m.menu->xtremelevels[2]));
  EXPECT_FALSE(Open(m.menu->xtremelevels[3]));
}

struct GroupCase {
  const char* button;
  int progressSprint, progressLaps, progressCheckpoints;
  int level, racemode;
};

class MenuLevelsGroup : public testing::TestWithParam<GroupCase> {};

TEST_P(MenuLevelsGroup, AGroupButtonChoosesTheNewestOpenLevelOfItsGroup) {
  const GroupCase& c = GetParam();
  MenuScene m;
  m.store().SetInt(keys::kRaceStartFinish, c.progressSprint);
  m.store().SetInt(keys::kRaceLapsMode, c.progressLaps);
  m.store().SetInt(keys::kRaceCheckPointsMode, c.progressCheckpoints);
  m.Open();
  // Opened by name, so the race mode's own lock, still closed in this store, does not get in the
  // way.
  m.screens->OpenScreen("RaceGroupPanel");
  ASSERT_TRUE(m.Press(c.button));
  EXPECT_EQ(m.store().GetInt(keys::kCurrentLevel), c.level);
  EXPECT_EQ(m.store().GetInt(keys::kCurrentRaceMode), c.racemode);
}

// The level is the group's offset plus its progress, with 0 counted as 1. The offsets are 0, 18
// and 28: laps at 0 give 19 and at 3 give 21, checkpoints at 2 give 30. The stored race mode is
// the button's index plus one.
INSTANTIATE_TEST_SUITE_P(Arithmetic, MenuLevelsGroup,
                         testing::Values(GroupCase{"raceModeBtn[0]", 0, 0, 0, 1, 1}, GroupCase{"raceModeBtn[0]", 5, 0, 0, 5, 1},
                                         GroupCase{"raceModeBtn[1]", 0, 0, 0, 19, 2}, GroupCase{"raceModeBtn[1]", 0, 3, 0, 21, 2},
                                         GroupCase{"raceModeBtn[2]", 0, 0, 0, 29, 3}, GroupCase{"raceModeBtn[2]", 0, 0, 2, 30, 3}));

TEST(MenuLevels, TheRaceModeHighlightsTheGroupLastPlayedOnly) {
  MenuScene m;
  m.Open();
  // Reads the opacity of the group buttons in order, so that a single comparison covers the whole
  // row.
  auto alphas = [&] {
    std::vector<float> a;
    for (const auto& image : m.menu->raceModeBtn) a.push_back(image->color.a);
    return a;
  };
  const auto before = alphas();
  m.menu->RaceModeSelection();  // "currentracemode" 0: nothing changes
  EXPECT_EQ(alphas(), before);
  m.store().SetInt(keys::kCurrentRaceMode, 2);
  m.menu->RaceModeSelection();
  // Race mode 2 is the button at index 1: it goes to full opacity and the others to 0.3.
  EXPECT_EQ(alphas(), (std::vector<float>{0.3f, 1.0f, 0.3f}));
  EXPECT_EQ(m.store().GetString(keys::kRace), "racelevel");
}

TEST(MenuLevels, ALevelButtonChoosesItsLevelAndGoesToTheGarageWithTheWayBack) {
  MenuScene m;
  m.store().SetInt(keys::kStuntLevel, 15);
  // Lap progress of 4 makes LapLevel4 the last open level and LapLevel5 the first locked one.
  m.store().SetInt(keys::kRaceLapsMode, 4);
  m.Open();
  ASSERT_TRUE(m.Press("PlayButton"));
  ASSERT_TRUE(m.Press("RaceBtn"));
  ASSERT_TRUE(m.Press("raceModeBtn[1]"));
  EXPECT_TRUE(m.Shown("LapLevels"));
  EXPECT_FALSE(m.Press("LapLevel5"));  // beyond the progress: locked
  ASSERT_TRUE(m.Press("LapLevel4"));
  // Eighteen sprint levels come first, so the fourth lap level is 18 + 4.
  EXPECT_EQ(m.store().GetInt(keys::kCurrentLevel), 22);
  EXPECT_TRUE(m.Shown("Garage"));
  EXPECT_FALSE(m.Shown("LapLevels"));
  // Way back 0 belongs to the race modes and 3 to xtreme; the wrong one would lead to another
  // mode's levels.
  EXPECT_TRUE(m.Shown("UI_garageBackBTN[0]"));
  EXPECT_FALSE(m.Shown("UI_garageBackBTN[3]"));
}

struct RoutingCase {
  const char* mode;
  int garageBack, locationBack;  // -1: none
};

class MenuLevelsRouting : public testing::TestWithParam<RoutingCase> {};

TEST_P(MenuLevelsRouting, TheWaysBackLeadToTheLevelsOfTheModeBeingPlayed) {
  MenuScene m;
  m.Open();
  m.store().SetString(keys::kRace, GetParam().mode);
  // Both calls pass 0 in every case, so the differing results come from the mode word in the
  // store.
  m.menu->levelBtnClick_GaragenBackBTnON(0);
  m.menu->playBtnClick_locationBackBTnON(0);
  // Every button is checked, not just the expected one, so a second way back left showing would
  // fail.
  for (std::size_t i = 0; i < m.menu->UI_garageBackBTN.size(); ++i)
    EXPECT_EQ(m.menu->UI_garageBackBTN[i]->activeSelf(), int(i) == GetParam().garageBack) << "garage back " << i;
  for (std::size_t i = 0; i < m.menu->UI_locationBackBTN.size(); ++i)
    EXPECT_EQ(m.menu->UI_locationBackBTN[i]->activeSelf(), int(i) == GetParam().locationBack) << "location back " << i;
}

// Stunt has its own way back from the garage but shares the location panel's button 0 with race,
// so the two indices differ. With no mode stored, no button is shown.
INSTANTIATE_TEST_SUITE_P(Modes, MenuLevelsRouting,
                         testing::Values(RoutingCase{"racelevel", 0, 0}, RoutingCase{"combatlevel", 1, 1},
                                         RoutingCase{"stuntlevel", 2, 0}, RoutingCase{"xtremelevel", 3, 2},
                                         RoutingCase{"", -1, -1}));

TEST(MenuLevels, LeavingALevelListReturnsToTheGroupsOrAfterAllModesToTheModes) {
  MenuScene m;
  m.Open();
  m.screens->OpenScreen("SprintLevels");
  ASSERT_TRUE(m.Press("SprintBack"));
  EXPECT_TRUE(m.Shown("RaceGroupPanel"));
  EXPECT_TRUE(m.Shown("RaceHeader"));
  EXPECT_TRUE(m.Shown("RaceGroupBack"));
  EXPECT_FALSE(m.Shown("ModePanel"));
  EXPECT_FALSE(m.Shown("SprintLevels"));
  // The first way back has hidden the list, so it is opened again for the other button.
  m.screens->OpenScreen("SprintLevels");
  ASSERT_TRUE(m.Press("SprintAllModes"));
  EXPECT_TRUE(m.Shown("ModePanel"));
  EXPECT_FALSE(m.Shown("RaceGroupPanel"));
  EXPECT_FALSE(m.menu->Racemodelevelcompletedbtn);
}

TEST(MenuLevels, ALockedModeExplainsItsRequirementForTwoSeconds) {
  MenuScene m;
  m.Open();
  m.screens->OpenScreen("ModePanel");
  // On a fresh store xtreme is closed, so its explaining button is there to press.
  ASSERT_TRUE(m.Press("xtremelvlcheckBtn"));
  EXPECT_TRUE(m.Shown("combatlockpnl"));
  EXPECT_TRUE(m.Shown("combatmodeunlock"));
  EXPECT_FALSE(m.Shown("racemodeunlock"));
  // Slightly over the two seconds, so the panel has closed by itself before the next press.
  m.fx.RunFor(2.1);
  EXPECT_FALSE(m.Shown("combatlockpnl"));
  // The second press shows that the message is chosen anew: the combat text from the first must go
  // off as the race text comes on.
  ASSERT_TRUE(m.Press("RacelvlcheckBtn"));
  EXPECT_TRUE(m.Shown("racemodeunlock"));
  EXPECT_FALSE(m.Shown("combatmodeunlock"));
}

TEST(MenuLevels, ACombatLevelButtonChoosesItsLevelAndGoesToTheGarage) {
  MenuScene m;
  m.store().SetInt(keys::kStuntLevel, 15);
  m.store().SetInt(keys::kCombatLevels, 5);
  m.Open();
  // An older choice is stored first, so the check below can only pass if the press replaced it.
  m.store().SetInt(keys::kCurrentLevel, 3);
  m.screens->OpenScreen("CombatPanel");
  EXPECT_FALSE(m.Press("CombatLevel6"));  // beyond the progress: locked
  ASSERT_TRUE(m.Press("CombatLevel5"));
  // Combat follows the 35 race levels, so its fifth level is 35 + 5.
  EXPECT_EQ(m.store().GetInt(keys::kCurrentLevel), 40) << "the fifth combat level";
  EXPECT_TRUE(m.Shown("Garage"));
  EXPECT_FALSE(m.Shown("ComingSoonNotice"));
}

TEST(MenuLevels, AnXtremeLevelButtonChoosesTheLevelAndItsPhase) {
  MenuScene m;
  // Qualifying has a progress key of its own, separate from the one that opens the xtreme levels.
  m.store().SetInt(keys::kXtremeQualifyLevel, 3);
  m.Open();
  m.screens->OpenScreen("XtremePanel");
  ASSERT_TRUE(m.Press("XtremeQualify3"));
  // Xtreme levels are stored under their plain number, with no offset, and the mode word tells
  // qualifying apart from the race itself.
  EXPECT_EQ(m.store().GetInt(keys::kCurrentLevel), 3);
  EXPECT_EQ(m.store().GetInt(keys::kCurrentXtremeLevel), 3);
  EXPECT_EQ(m.store().GetString(keys::kXtremeMode), "xtremequalify");
}

}  // namespace
