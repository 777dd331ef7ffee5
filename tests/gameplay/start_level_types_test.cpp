// What each level type switches on at the green light, and the xtreme phases.
#include <gtest/gtest.h>

#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "platform/scene/Renderers.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "race/LapTimeManager.h"
#include "race/PlayerRace_Manager.h"
#include "startup/SaveKeys.h"
#include "tests/support/GameplayFixture.h"

namespace {

using mt::test::GameplayFixture;

/// On screen: switched on, and every panel it sits in too.
bool Shown(const engine::Ref<engine::GameObject>& object) { return object->activeInHierarchy(); }
// A label has no active state of its own to ask for here, so the question goes to the object that
// carries it.
bool Shown(const engine::Ref<engine::Text>& label) { return label->gameObject().activeInHierarchy(); }

// Each row overrides the type and the checkpoint flag of a fixture level, runs to green and
// compares the switches with the table. Type 10 appears twice because it depends on the flag: with
// it the clock, countdown and checkpoint panel come on, without it none of them do. Type 55 runs a
// clock and shows the player panel but has no ranking. Type 77 stands for a type with no behaviour
// of its own.
TEST(StartLevelTypes, EachRaceLevelTypeSwitchesOnItsClocksPanelsAndRanking) {
  struct Case {
    int level;  // of the fixture: 30 checkpoints, 20 laps, 5 sprint, 6 unranked sprint
    int levelindex;
    bool checkpointLevel;
    bool clock, ranking, countdown, checkpointPanel, lapPanel, bestTimes, playerPanel;
  };
  const Case cases[] = {
      // lvl type  cp     clock  rank   count  cpPnl  lapPnl best   player
      {30, 10, true, true, true, true, true, false, false, true},
      {30, 10, false, false, false, false, false, false, false, false},  // type 10 without checkpoints: no row
      {20, 50, false, true, true, false, false, true, true, true},
      {5, 0, false, true, true, false, false, false, false, true},
      {6, 55, false, true, false, false, false, false, false, true},
      {5, 77, false, false, false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    GameplayFixture f;
    f.fx.store().SetString(mt::keys::kRace, mt::keys::kModeRace);
    f.fx.store().SetInt(mt::keys::kCurrentLevel, c.level);
    f.fx.store().SetString(mt::keys::kPlayerName, "Ayla");
    // The row is captured by reference, which holds because the fixture using the hook lives and
    // ends inside the same pass of the loop.
    f.options.level = [&](mt::LevelData& l) {
      l.levelindex = c.levelindex;
      l.CheckPoint = c.checkpointLevel;
      l.TotalEnemies = 0;
    };
    f.Build();
    f.RunToGreen();
    // The suffix keeps the two type 10 rows apart in a failure message.
    const std::string row = "type " + std::to_string(c.levelindex) + (c.checkpointLevel ? " (checkpoints)" : "");
    EXPECT_EQ(f.clocks->activeTimer, c.clock) << row;
    EXPECT_EQ(f.gm->calculatePositions, c.ranking) << row;
    EXPECT_EQ(f.clocks->checktimer, c.countdown) << row;
    if (c.countdown) {
      // The countdown already runs at green, so its start value of 60 gets half a second of
      // tolerance, while the 20 seconds per checkpoint stand still and must match.
      EXPECT_NEAR(f.clocks->checkstarttime, 60.0f, 0.5f) << row;
      EXPECT_FLOAT_EQ(f.clocks->checkPointtimer, 20.0f) << row;
    }
    EXPECT_EQ(Shown(f.gm->checkpoint_pnl), c.checkpointPanel) << row;
    EXPECT_EQ(Shown(f.gm->checkpoints), c.checkpointPanel) << row;
    EXPECT_EQ(Shown(f.gm->Lappnl), c.lapPanel) << row;
    EXPECT_EQ(Shown(f.gm->Laps), c.lapPanel) << row;
    EXPECT_EQ(Shown(f.clocks->bestTime), c.bestTimes) << row;
    EXPECT_EQ(Shown(f.clocks->bestTimeUi), c.bestTimes) << row;
    EXPECT_EQ(Shown(f.gm->PlayerUI), c.playerPanel) << row;
    if (c.playerPanel) {
      EXPECT_EQ(f.gm->playerName->text, "Ayla") << row;
      // The place row shows where there is a place to show, never as an empty box.
      EXPECT_EQ(Shown(f.gm->playerUi_Value), c.ranking) << row;
      EXPECT_EQ(Shown(f.gm->PositionCaption), c.ranking) << row;
      if (c.ranking) {
        // Even with no opponents in the level, a ranked type must fill in a place for the player.
        EXPECT_FALSE(f.gm->playerUi_Value->text.empty()) << row;
      }
    }
    // The common tail, whatever the type.
    EXPECT_FALSE(Shown(f.gm->animcam)) << row;
    // The race camera and the Nospnl panel come on for type 77 too, so an unknown type still
    // leaves the player with a working view.
    EXPECT_TRUE(f.gm->Rcam->camera()->enabled()) << row;
    EXPECT_TRUE(Shown(f.gm->Nospnl)) << row;
  }
}

// A saved choice is an index into plyImg. 2 picks its own picture, while 9 and -1 lie outside the
// list and show entry 0.
TEST(StartLevelTypes, TheAvatarComesFromTheSavedChoiceOrTheFirstOne) {
  for (auto [saved, expected] : {std::pair{2, 2}, {0, 0}, {9, 0}, {-1, 0}}) {
    GameplayFixture f;
    f.fx.store().SetString(mt::keys::kRace, mt::keys::kModeRace);
    f.fx.store().SetInt(mt::keys::kCurrentLevel, 5);
    f.fx.store().SetInt(mt::keys::kPlayerImg, saved);
    f.Build();
    f.RunToGreen();
    EXPECT_EQ(f.gm->playerImg->sprite, f.gm->plyImg[static_cast<std::size_t>(expected)]) << "saved " << saved;
  }
}

// Starts xtreme level 2 in a given phase. The values are chosen so that the start's changes can be
// seen: the qualifying time (45) differs from the checkpoint time (90), two opponents are
// requested, and RaceMode begins as false.
struct StartXtreme : ::testing::Test {
  GameplayFixture g;
  void Play(std::string_view phase) {
    g.options.level = [](mt::LevelData& l) {
      l.qualifyTime = 45;
      l.checkpointstarttime = 90;
      l.TotalEnemies = 2;
      l.RaceMode = false;
    };
    g.fx.store().SetString(mt::keys::kRace, mt::keys::kModeXtreme);
    g.fx.store().SetString(mt::keys::kXtremeMode, phase);
    g.fx.store().SetInt(mt::keys::kCurrentLevel, 2);
    g.Build();
  }
};

// Qualifying ignores the two requested opponents and replaces the level's countdown of 90 with the
// qualifying time of 45. The level number goes to Xtremelevel, and currentlevel stays 0.
TEST_F(StartXtreme, TheQualifyingRunIsAloneAgainstTheQualifyingTime) {
  Play(mt::keys::kXtremeQualify);
  EXPECT_EQ(g.gm->Xtremelevel, 2);
  EXPECT_EQ(g.gm->currentlevel, 0);
  EXPECT_TRUE(g.gm->XtrememodeLevels[2]->activeSelf());
  EXPECT_TRUE(g.gm->Totalenemy.empty());
  EXPECT_EQ(g.gm->enemies, 0);
  EXPECT_TRUE(g.gm->currentvehicle);
  EXPECT_EQ(g.level()->checkpointstarttime, 45);
  EXPECT_EQ(g.gm->leveltype->text, "Drag Race");
  g.fx.RunFor(1.1);
  EXPECT_TRUE(g.gm->Startcam) << "xtreme events never prompt";
  // Together with the 1.1 s above this makes 14.1 s, just past the green light at 1 + 9 + 4 = 14
  // s. About a tenth of a second has then gone from the 45, which is why the range below is 44 to
  // 45.
  g.fx.RunFor(9.0 + 4.0);
  EXPECT_TRUE(g.clocks->activeTimer);
  EXPECT_TRUE(g.gm->calculatePositions);
  EXPECT_TRUE(g.clocks->checktimer);
  EXPECT_GT(g.clocks->checkstarttime, 44.0f);
  EXPECT_LE(g.clocks->checkstarttime, 45.0f);
  EXPECT_TRUE(Shown(g.gm->checkpoint_pnl));
  EXPECT_FALSE(Shown(g.gm->checkpoint));
  EXPECT_TRUE(Shown(g.gm->PlayerUI));
}

// Here the start switches RaceMode on although the level data said false, and it leaves the 90
// seconds unchanged because no countdown uses them in this phase.
TEST_F(StartXtreme, TheRaceSpawnsTheOpponentsAndRunsNoCountdown) {
  Play(mt::keys::kXtremeRace);
  EXPECT_TRUE(g.level()->RaceMode);
  EXPECT_TRUE(g.gm->Racemode);
  EXPECT_EQ(g.gm->enemies, 2);
  EXPECT_EQ(g.gm->Totalenemy.size(), 2u);
  EXPECT_EQ(g.level()->checkpointstarttime, 90);
  g.RunToGreen();
  EXPECT_TRUE(g.clocks->activeTimer);
  EXPECT_TRUE(g.gm->calculatePositions);
  EXPECT_FALSE(g.clocks->checktimer);
}

// A phase that is neither of the two known ones gets no opponents and keeps RaceMode off, yet the
// event still reaches green with its clock running.
TEST_F(StartXtreme, AnUnknownPhaseRacesAloneWithoutACountdown) {
  Play("somethingelse");
  EXPECT_TRUE(g.gm->Totalenemy.empty());
  EXPECT_FALSE(g.gm->Racemode);
  g.RunToGreen();
  EXPECT_TRUE(g.clocks->activeTimer);
  EXPECT_FALSE(g.clocks->checktimer);
}

}  // namespace
