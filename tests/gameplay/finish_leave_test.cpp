// Leaving a race or xtreme event: next level, skip, restart and main menu.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "gameplay/GManger.h"
#include "platform/services/Advertising.h"
#include "startup/RunWide.h"
#include "tests/gameplay/event_scene.h"

namespace {

using mt::test::EventScene;
namespace keys = mt::keys;
// --- Leaving the event -----------------------------------------------------------------------

TEST(FinishLeave, NextLevelMovesRacesOnAndAlternatesXtremePhases) {
  // Plain races just count up. An xtreme level is a qualifying run followed by a race: after the
  // race of level 2 comes the qualifying run of level 3, and after that qualifying run the level
  // stays 3 and the phase becomes the race.
  const struct {
    std::string_view mode;
    int level;
    std::string_view phase;
    int nextLevel;
    std::string_view nextPhase;
  } cases[] = {
      {keys::kModeRace, 5, {}, 6, {}},
      {keys::kModeXtreme, 2, keys::kXtremeRace, 3, keys::kXtremeQualify},
      {keys::kModeXtreme, 3, keys::kXtremeQualify, 3, keys::kXtremeRace},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EventScene event;
    event.Start(c.mode, c.level, c.phase);
    // Any value other than 0 will do: it makes the reset checked below visible.
    mt::RunWide().SecondCount = 12;
    event.gm().NextLevel();
    EXPECT_EQ(event.store().GetInt(keys::kCurrentLevel), c.nextLevel);
    // Plain races never write the phase, so the empty text expected for them is that of an unset
    // key.
    EXPECT_EQ(event.store().GetString(keys::kXtremeMode), c.nextPhase);
    EXPECT_TRUE(EventScene::Shown(event.gm().splashScreen));
    EXPECT_EQ(mt::RunWide().SecondCount, 0);
    // The reload is only requested at this point. No frame runs, so the old scene can still be
    // inspected.
    EXPECT_TRUE(event.game.fx.engine().hasPendingLoad()) << "the scene is reloaded";
  }
}

TEST(FinishLeave, NextAndSkipAskForTheLevelAdvertExceptOnTheFirstLevels) {
  // `flag` is the stored advert request. Levels 0 and 1 ask for none, nor does 19, the first of
  // the lap races, although 18 and 20 on either side do. The last row shows that a device with 512
  // MB gets none even at a level that would otherwise ask.
  const struct {
    int level;
    int memoryMb;
    int flag;
  } cases[] = {{0, 4096, 0}, {1, 4096, 0}, {2, 4096, 1}, {18, 4096, 1}, {19, 4096, 0},
               {20, 4096, 1}, {35, 4096, 1}, {5, 512, 0}};
  for (const auto& c : cases) {
    // Both ways forward have to follow the same rule, so each row is played twice.
    for (bool skip : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "level " << c.level << (skip ? " skip" : " next") << " " << c.memoryMb);
      EventScene event(c.memoryMb);
      event.StartRace(c.level);
      if (skip) event.gm().Skip("Gameplay");
      else event.gm().NextLevel();
      EXPECT_EQ(event.store().GetInt(keys::kLvlCompleteAdCall), c.flag);
      EXPECT_FALSE(event.gm().adverts->bannerShown());
    }
  }
}

TEST(FinishLeave, SkipWritesTheProgressOfAWinButPaysNothing) {
  // Skipping raises the progress as a win would and never lowers it: at level 5 a stored 5 becomes
  // 6 and a stored 9 stays. The last sprint, 18, leaves its 18 alone.
  const struct {
    int level;
    std::string_view key;
    int stored, expected;
  } cases[] = {{5, keys::kRaceStartFinish, 5, 6}, {5, keys::kRaceStartFinish, 9, 9},
               {20, keys::kRaceLapsMode, 2, 3}, {18, keys::kRaceStartFinish, 18, 18}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EventScene event;
    // Progress and cash are saved before the scene starts, as they would be for a returning
    // player.
    event.store().SetInt(c.key, c.stored);
    event.store().SetInt(keys::kCash, 700);
    event.StartRace(c.level);
    event.gm().Skip("Gameplay");
    EXPECT_EQ(event.store().GetInt(c.key), c.expected);
    // The current level moves on even where the progress does not: skipping level 18 leads to 19.
    EXPECT_EQ(event.store().GetInt(keys::kCurrentLevel), c.level + 1);
    EXPECT_EQ(event.store().GetInt(keys::kCash), 700);
    // The log is tested for being empty first, because back() on an empty deque is undefined.
    EXPECT_TRUE(event.events().empty() || !event.events().back().starts_with("clear_"));
  }
}

TEST(FinishLeave, RestartAndMainMenuLoadTheNamedSceneAndMarkAnXtremeEvent) {
  const struct {
    std::string_view mode;
    bool restart;
    int xtremeFlag;
  } cases[] = {{keys::kModeRace, true, 0}, {keys::kModeXtreme, true, 1}, {keys::kModeRace, false, 0},
               {keys::kModeXtreme, false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.mode << (c.restart ? " restart" : " menu"));
    EventScene event;
    // The cast gives both branches the same type. An empty phase makes Start leave the phase key
    // alone.
    event.Start(c.mode, 2, c.mode == keys::kModeXtreme ? keys::kXtremeRace : std::string_view{});
    bool menuBuilt = false;
    // Replaces the menu with a builder that only records that it ran, so the test sees the load
    // without building a real menu.
    event.game.fx.engine().RegisterScene(1, "MainMenu", [&](engine::Scene&) { menuBuilt = true; });
    // Counters left by the event must not reach the next scene, so they are given values that a
    // reset has to change.
    mt::RunWide().enemyDown = 3;
    mt::RunWide().MinuteCount = 2;
    // The restart is given the menu's name as well, so the one registered builder shows for both
    // calls that the named scene is the one loaded.
    if (c.restart) event.gm().LoadLevel("MainMenu");
    else event.gm().MainMenu("MainMenu");
    EXPECT_EQ(mt::RunWide().xtrememode, c.xtremeFlag);
    EXPECT_EQ(mt::RunWide().enemyDown, 0);
    EXPECT_EQ(mt::RunWide().MinuteCount, 0);
    EXPECT_TRUE(EventScene::Shown(event.gm().splashScreen));
    EXPECT_EQ(event.store().GetInt(keys::kLvlCompleteAdCall), 1);
    // The load is carried out in the next frame, so the splash screen and the counters are checked
    // before it.
    event.game.fx.RunFrames(1);
    EXPECT_TRUE(menuBuilt);
  }
}

}  // namespace
