// What each combat level type switches on at the green light, and the survival countdown that
// grows by a minute each stage of a run and ends the stage instead of failing it.
#include <gtest/gtest.h>

#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "race/LapTimeManager.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"
#include "tests/gameplay/event_scene.h"

namespace {

using mt::test::EventScene;
namespace keys = mt::keys;

/// On screen: switched on, and every panel it sits in too.
template <class Widget>
bool OnScreen(const engine::Ref<Widget>& widget) {
  if (!widget) ADD_FAILURE() << "the fixture has no such widget";
  return widget && widget->gameObject().activeInHierarchy();
}
bool OnScreen(const engine::Ref<engine::GameObject>& object) {
  if (!object) ADD_FAILURE() << "the fixture has no such object";
  return object && object->activeInHierarchy();
}

TEST(CombatLevelTypes, EachCombatTypeSwitchesOnItsClocksPanelsAndRanking) {
  struct Case {
    int level;  // of the fixture: 36 target, 37 checkpoints, 38 armed laps, 39 combat laps, 40 survival, 41 sprint
    bool clock, ranking, countdown;
    int countdownFrom;
    bool kills, health, laps, missileButton, checkpointPanel, playerPanel, bestTimes;
  };
  const Case cases[] = {
      // lvl clock  rank   count  from kills  health laps   missile cpPnl  player best
      {36, false, false, false, 0,  false, true,  false, false, false, false, false},
      {37, true,  true,  true,  60, true,  true,  false, false, true,  true,  false},
      {38, true,  true,  false, 0,  false, true,  true,  true,  false, true,  true},
      {39, true,  true,  false, 0,  true,  true,  true,  false, false, true,  true},
      {40, false, true,  true,  90, true,  true,  false, false, true,  true,  false},
      {41, true,  true,  false, 0,  true,  true,  false, false, false, true,  false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EventScene event;
    event.store().SetInt(keys::kAutoController, 1);
    event.Start(keys::kModeCombat, c.level);
    event.game.RunToGreen();
    mt::GManger& gm = event.gm();
    EXPECT_EQ(event.game.clocks->activeTimer, c.clock);
    EXPECT_EQ(gm.calculatePositions, c.ranking);
    EXPECT_EQ(event.game.clocks->checktimer, c.countdown);
    if (c.countdown) {
      EXPECT_NEAR(event.game.clocks->checkstarttime, float(c.countdownFrom), 0.5f);
    }
    if (c.level == 37) {
      EXPECT_FLOAT_EQ(event.game.clocks->checkPointtimer, 20.0f) << "each checkpoint adds its seconds";
    }
    EXPECT_EQ(OnScreen(gm.enemykilled), c.kills);
    EXPECT_EQ(OnScreen(gm.playerhealth), c.health);
    EXPECT_EQ(OnScreen(gm.Laps), c.laps);
    EXPECT_EQ(OnScreen(gm.missile), c.missileButton);
    EXPECT_EQ(OnScreen(gm._missile), c.missileButton);
    EXPECT_EQ(OnScreen(gm.checkpoint_pnl), c.checkpointPanel);
    EXPECT_EQ(OnScreen(gm.PlayerUI), c.playerPanel);
    EXPECT_EQ(OnScreen(event.game.clocks->bestTime), c.bestTimes);
  }
}

// The weapon set-up heads the weapon buttons; the first two combat levels also point at them.
// With no weapon fitted there is nothing to point at.
TEST(CombatLevelTypes, TheFireHintShowsOnTheFirstTwoCombatLevelsOnly) {
  const struct {
    int level;
    bool armed, hint;
  } cases[] = {{37, true, true}, {41, true, false}, {37, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.level << (c.armed ? " armed" : " unarmed"));
    EventScene event;
    event.store().SetInt(keys::kAutoController, 1);
    if (c.armed) event.store().SetInt(keys::kAutoGun, 1);
    event.Start(keys::kModeCombat, c.level);
    event.game.RunToGreen();
    EXPECT_EQ(OnScreen(event.gm().Firetag), c.armed);
    EXPECT_EQ(OnScreen(event.gm().gunhand), c.hint);
  }
}

/// Plays the survival level (40: 90 seconds) as the next stage of the run, on a save that holds
/// `saved` (what the stage before left), and returns the countdown it starts with; `saved`
/// becomes what this stage leaves.
float SurvivalStageStart(int& saved) {
  EventScene event(4096, EventScene::Run::Continued);
  event.store().SetInt(keys::kAutoController, 1);
  if (saved) event.store().SetInt(keys::kSurvivalTime, saved);
  event.Start(keys::kModeCombat, 40);
  event.game.RunToGreen();
  saved = event.store().GetInt(keys::kSurvivalTime);
  return event.game.clocks->checkstarttime;
}

TEST(SurvivalCountdown, EachLaterStageOfARunLastsAMinuteMore) {
  EventScene::StartOfRun();
  int saved = 0;
  const float first = SurvivalStageStart(saved);
  mt::LevelData().survivalNextLevel();
  const float second = SurvivalStageStart(saved);
  mt::LevelData().survivalNextLevel();
  const float third = SurvivalStageStart(saved);
  EXPECT_NEAR(first, 90.0f, 0.5f);
  EXPECT_NEAR(second, 150.0f, 0.5f);
  EXPECT_NEAR(third, 210.0f, 0.5f) << "the third stage starts 120 s above the level's own time";
  mt::RunWide().Reset();
}

TEST(SurvivalCountdown, TheNextStageClearsTheKillCount) {
  EventScene::StartOfRun();
  mt::RunWide().enemyDown = 3;
  mt::LevelData().survivalNextLevel();
  EXPECT_EQ(mt::RunWide().enemyDown, 0);
  EXPECT_EQ(mt::RunWide().survivallevel_counter, 1);
  mt::RunWide().Reset();
}

TEST(SurvivalCountdown, RunningOutEndsTheStageWithoutAFailure) {
  for (const int level : {40, 37}) {  // survival, then a combat checkpoint level for contrast
    SCOPED_TRACE(level);
    EventScene event;
    event.store().SetInt(keys::kAutoController, 1);
    event.Start(keys::kModeCombat, level);
    event.game.RunToGreen();
    event.game.clocks->checkstarttime = 0.5f;
    event.game.fx.RunFor(1.0);
    EXPECT_FALSE(event.game.clocks->checktimer) << "the countdown stops when it runs out";
    EXPECT_EQ(EventScene::Shown(event.gm()._missionlose), level != 40);
  }
}

}  // namespace
