// Which level the saved keys start, and what a hand-edited save falls back to.
#include <gtest/gtest.h>

#include "content/trucks/TruckMaterials.h"
#include "content/trucks/TruckStyle.h"
#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "platform/store/SaveStore.h"
#include "platform/vehicle/Vehicle.h"
#include "race/PlayerRace_Manager.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"
#include "tests/support/FreshRun.h"
#include "tests/support/GameplayFixture.h"

namespace {

using mt::test::GameplayFixture;

// Fills the saved keys by hand, builds the event and checks which level and truck the start picked
// from them. Numbers outside a list must lead to entry 0 and an event that still runs, not to a
// stop. This helper supports that by counting the switched-on entries of a level list: a count of
// 1 plus a check of the expected entry proves that no other level is on. The last two tests cover
// values that live outside the level, the time scale and the run-wide counters.
int ActiveLevels(const std::vector<engine::Ref<engine::GameObject>>& levels) {
  int active = 0;
  for (const auto& level : levels) active += level->activeSelf() ? 1 : 0;
  return active;
}

// Index 31 must select from the race list and leave the xtreme list fully off. The mode flags and
// the opponent count are then read back from the GManger, which takes them from the chosen level.
TEST(StartLevelSelection, TheSavedRaceLevelIsActivatedAndItsFlagsCopied) {
  GameplayFixture g;
  g.fx.store().SetString(mt::keys::kRace, mt::keys::kModeRace);
  g.fx.store().SetInt(mt::keys::kCurrentLevel, 31);  // a checkpoint race
  g.options.level = [](mt::LevelData& l) { l.TotalEnemies = 3; };
  g.Build();
  EXPECT_EQ(g.gm->currentlevel, 31);
  EXPECT_TRUE(g.gm->Levels[31]->activeSelf());
  EXPECT_EQ(ActiveLevels(g.gm->Levels), 1);
  EXPECT_EQ(ActiveLevels(g.gm->XtrememodeLevels), 0);
  EXPECT_TRUE(g.gm->Racemode);
  EXPECT_TRUE(g.gm->Checkpointmode);
  EXPECT_FALSE(g.gm->Combatmode);
  EXPECT_FALSE(g.gm->survival);
  EXPECT_EQ(g.gm->enemies, 3);
  EXPECT_EQ(g.gm->Totalenemy.size(), 3u);
}

// The rows cover an index past the end, a negative one, and one past the end of the xtreme list.
// Each must give index 0 with one active level.
TEST(StartLevelSelection, ASavedIndexOutsideItsListFallsBackToTheFirstEntry) {
  struct Case {
    const char* mode;
    int saved;
  };
  for (const Case& c : {Case{"racelevel", 99}, Case{"racelevel", -3}, Case{"xtremelevel", 7}}) {
    GameplayFixture g;
    g.fx.store().SetString(mt::keys::kRace, c.mode);
    g.fx.store().SetString(mt::keys::kXtremeMode, mt::keys::kXtremeRace);
    g.fx.store().SetInt(mt::keys::kCurrentLevel, c.saved);
    g.Build();
    const bool xtreme = std::string(c.mode) == "xtremelevel";
    const auto& list = xtreme ? g.gm->XtrememodeLevels : g.gm->Levels;
    EXPECT_TRUE(list[0]->activeSelf()) << c.mode << " " << c.saved;
    EXPECT_EQ(ActiveLevels(list), 1) << c.mode << " " << c.saved;
    // Each mode keeps its index in its own field, so the field to check depends on the mode.
    EXPECT_EQ(xtreme ? g.gm->Xtremelevel : g.gm->currentlevel, 0) << c.mode << " " << c.saved;
    EXPECT_TRUE(g.gm->currentvehicle) << "the event still starts";
    // Running on to green shows that the fallback level is playable, not merely activated.
    g.RunToGreen();
    EXPECT_TRUE(g.player()->Rc_Controller->canControl);
  }
}

TEST(StartLevelSelection, ASavedTruckOutsideTheGarageFallsBackToTheFirstTruck) {
  // Every truck of the garage wears tyres of its own, shared with its template.
  const auto& garage = mt::content::RaceTruckStyles();
  // With a single truck, saved value 1 would be out of range too, and the first row could not tell
  // a valid choice from the fallback.
  ASSERT_GE(garage.size(), 2u);
  // The garage size is the first index past the end, so it tests the exact boundary, and -1 tests
  // the other side.
  for (auto [saved, expected] : {std::pair{1, 1}, {0, 0}, {int(garage.size()), 0}, {-1, 0}}) {
    GameplayFixture g;
    g.fx.store().SetString(mt::keys::kRace, mt::keys::kModeRace);
    g.fx.store().SetInt(mt::keys::kCurrentLevel, 5);
    g.fx.store().SetInt(mt::keys::kSelectedRaceCar, saved);
    g.Build();
    ASSERT_TRUE(g.gm->currentvehicle) << "saved truck " << saved;
    // The tyre material identifies the truck, so comparing it tells which style was built.
    EXPECT_EQ(g.player()->TireMat, mt::content::SharedTruckMaterials(garage[std::size_t(expected)]).tyre)
        << "saved truck " << saved;
  }
}

}  // namespace

namespace {

// Both values are spoiled before Build, so the 1 and the 0 read afterwards must come from the
// start itself. A time scale left at 0 would keep the new event standing still.
TEST(StartRunValues, TheStartResetsTheClockAndTheKillCounter) {
  mt::test::FreshRun run;
  GameplayFixture g;
  g.fx.store().SetString(mt::keys::kRace, mt::keys::kModeRace);
  g.fx.store().SetInt(mt::keys::kCurrentLevel, 5);
  g.fx.time().setTimeScale(0.0f);  // left paused by the last event
  mt::RunWide().enemyDown = 4;
  g.Build();
  EXPECT_EQ(g.fx.time().timeScale(), 1.0f);
  EXPECT_EQ(mt::RunWide().enemyDown, 0);
}

TEST(StartRunValues, TheSurvivalStageControlCountsAStageAndClearsTheKills) {
  mt::test::FreshRun run;
  GameplayFixture g;
  g.fx.store().SetString(mt::keys::kRace, mt::keys::kModeRace);
  g.fx.store().SetInt(mt::keys::kCurrentLevel, 5);
  g.Build();
  // The kills are set after Build because the start clears this counter; set earlier, the 0
  // checked below would prove nothing about the routine.
  mt::RunWide().enemyDown = 3;
  EXPECT_TRUE(g.level()->CallRoutine("survivalNextLevel"));
  EXPECT_EQ(mt::RunWide().survivallevel_counter, 1);
  EXPECT_EQ(mt::RunWide().enemyDown, 0);
}

}  // namespace
