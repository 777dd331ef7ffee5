// The result of a combat event: the place and its payout, the progress a win opens, the last
// combat level, the xtreme mode opened from level 39 on, and the result analytics.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "gameplay/GManger.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"
#include "tests/gameplay/event_scene.h"

namespace {

using mt::test::EventScene;
namespace keys = mt::keys;

/// Starts combat level `level` (prize 1000 in the fixture), with `kills` enemies destroyed, and
/// gives the player's truck `place`.
void FinishCombat(EventScene& event, int level, int place, int kills = 0) {
  event.store().SetInt(keys::kAutoController, 1);
  event.Start(keys::kModeCombat, level);
  // The kills and the label text are set after Start, so the event's own set-up can't overwrite
  // them.
  mt::RunWide().enemyDown = kills;
  // A known text to recognise: a place past fourth must leave the label as it was.
  event.gm().playerPositionTxt->text = "as the scene has it";
  // The result is worked out directly, with no race and no further frame, so callers can check
  // cash, progress and labels at once.
  event.gm().FinishCombat(place, "02:10");
}

// The whole name must match, letter case included: wins are sent as "combatRace", losses as
// "CombatRace".
bool Sent(EventScene& event, const std::string& name) {
  return std::ranges::find(event.events(), name) != event.events().end();
}

TEST(CombatFinish, EachPlacePaysItsShareOfThePrizeAndShowsItsStars) {
  const struct {
    int place;
    int paid;  // prize 1000: 1000 + 100, 600 + 60, 780 + 30, 720 + 0; past fourth nothing
    int stars;
    const char* text;
    bool won;
  } cases[] = {{1, 1100, 3, "1ST", true},
               {2, 660, 2, "2ND", false},
               {3, 810, 1, "3RD", false},
               {4, 720, 0, "4TH", false},
               {5, 0, 0, "as the scene has it", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    // A new scene for each place, so that cash and stars don't carry over from the one before.
    EventScene event;
    event.store().SetInt(keys::kCash, 500);
    FinishCombat(event, 42, c.place, 2);
    mt::GManger& gm = event.gm();
    // The 500 already saved shows that the payout is added: first place ends at 500 + 1100 = 1600,
    // fifth stays at 500.
    EXPECT_EQ(event.store().GetInt(keys::kCash), 500 + c.paid);
    EXPECT_EQ(event.StarsShown(), c.stars);
    EXPECT_EQ(gm.playerPositionTxt->text, c.text);
    EXPECT_EQ(gm.missionEndDetails->text, "Enemy Down        2");
    // The expected wording comes from the manager's own lists, so the texts can change without
    // breaking this.
    EXPECT_EQ(gm.MissionStatus->text, c.won ? gm.missionCompleteStatus[0] : gm.missionfailedStatus[0]);
    EXPECT_EQ(EventScene::Shown(gm.nextRacebutton), c.won);
    EXPECT_FALSE(EventScene::Shown(gm.WeaponsButton)) << "the weapons go with the event";
  }
}

TEST(CombatFinish, AWinOpensTheNextCombatLevelAndTheLastLevelStaysTheLast) {
  const struct {
    int level, stored, expected;
  } cases[] = {
      {36, 0, 2}, {36, 1, 2}, {42, 7, 8}, {42, 12, 12},  // only a rise is written
      {55, 20, 21},
      {56, 21, 21},  // the last entry of Levels opens nothing after it
      {56, 5, 21},
  };
  // A win stores the level less 34, so 36 gives 2, 42 gives 8 and 55 gives 21. Level 56 would give
  // 22 but is held at 21, and a higher stored value, like 12 on level 42, is kept.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EventScene event;
    event.store().SetInt(keys::kCombatLevels, c.stored);
    FinishCombat(event, c.level, 1);
    EXPECT_EQ(event.store().GetInt(keys::kCombatLevels), c.expected);
  }
}

TEST(CombatFinish, ALossOpensNothing) {
  EventScene event;
  event.store().SetInt(keys::kCombatLevels, 7);
  FinishCombat(event, 42, 2);
  EXPECT_EQ(event.store().GetInt(keys::kCombatLevels), 7);
  // Level 42 is high enough to open the xtreme mode, so it is the lost place alone that keeps the
  // key unwritten.
  EXPECT_FALSE(event.store().HasKey(keys::kXtremeModeUnlocked));
}

TEST(CombatFinish, TheFirstWinAboveLevel38OpensTheXtremeModeAndAnnouncesIt) {
  const struct {
    int level;
    bool opens;
  } cases[] = {{38, false}, {39, true}, {56, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EventScene event;
    FinishCombat(event, c.level, 1);
    EXPECT_EQ(event.store().GetString(keys::kXtremeModeUnlocked), c.opens ? "true" : "");
    // 0.6 s is just past the half-second wait. The 4 seconds run next end at 4.6 s, just after the
    // notice goes at 0.5 + 4 = 4.5 s.
    event.game.fx.RunFor(0.6);
    EXPECT_EQ(EventScene::Shown(event.gm().Xtrememodeunlock), c.opens) << "announced half a second later";
    event.game.fx.RunFor(4.0);
    EXPECT_FALSE(EventScene::Shown(event.gm().Xtrememodeunlock)) << "and for 4 seconds";
  }
}

TEST(CombatFinish, TheXtremeModeIsAnnouncedOnlyOnce) {
  EventScene event;
  event.store().SetString(keys::kXtremeModeUnlocked, "true");
  // A first win on level 40 would announce the mode; the stored "true" is what prevents it.
  FinishCombat(event, 40, 1);
  event.game.fx.RunFor(0.6);
  EXPECT_FALSE(EventScene::Shown(event.gm().Xtrememodeunlock));
}

TEST(CombatFinish, WinsAndLossesSendTheirFirstAttemptAndOverallEvents) {
  EventScene event;
  FinishCombat(event, 44, 1);
  EXPECT_TRUE(Sent(event, "clear_combatRace44_1stAttempt"));
  EXPECT_TRUE(Sent(event, "clear_combatRace44_overall"));
  EXPECT_EQ(event.store().GetInt("firsttime_combatRace44"), 1);
  // A loss after a win on the same level still counts as a first attempt, so first wins and first
  // losses are kept apart.
  event.gm().FinishCombat(3, "02:10");
  EXPECT_TRUE(Sent(event, "fail_CombatRace44_1stAttempt"));
  EXPECT_TRUE(Sent(event, "fail_CombatRace44_overall"));
}

TEST(CombatFinish, SkipWritesTheProgressOfAWinWithTheLastLevelRule) {
  const struct {
    int level, stored, expected;
  } cases[] = {{40, 5, 6}, {40, 9, 9}, {56, 21, 21}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EventScene event;
    event.store().SetInt(keys::kCombatLevels, c.stored);
    event.store().SetInt(keys::kCash, 700);
    event.Start(keys::kModeCombat, c.level);
    // Skipped straight from the start, without a result. The progress follows the rule of a win:
    // level 40 gives 6, which raises a stored 5 and leaves a stored 9.
    event.gm().Skip("Gameplay");
    EXPECT_EQ(event.store().GetInt(keys::kCombatLevels), c.expected);
    EXPECT_EQ(event.store().GetInt(keys::kCash), 700) << "skipping pays nothing";
  }
}

}  // namespace
