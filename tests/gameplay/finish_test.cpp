// The finish of race and xtreme events: the result screen, the progress a win opens, the skip
// button after repeated losses, the xtreme progression and the mission texts.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "platform/services/Advertising.h"
#include "platform/text/RtlText.h"
#include "platform/ui/Widgets.h"
#include "race/LapTimeManager.h"
#include "startup/RunWide.h"
#include "tests/gameplay/event_scene.h"

namespace {

using mt::test::EventScene;
namespace keys = mt::keys;
// --- Race results --------------------------------------------------------------------------

TEST(FinishRace, TheResultScreenFollowsTwoSecondsAfterTheFinish) {
  EventScene event;
  event.StartRace(5);
  auto& gm = event.gm();
  // Switched on by hand so that the sequence has something to hide.
  gm.finishimg->SetActive(true);
  event.game.player()->playerpos = 1;
  gm.StartSequence(gm.FinishRace(1, "", &event.game.player()->gameObject(), "01:23"));
  // 1.9 seconds and then 0.2 more put one check on each side of the two-second mark without
  // depending on the exact frame.
  event.game.fx.RunFor(1.9);
  EXPECT_FALSE(EventScene::Shown(gm.raceFinishscreen));
  event.game.fx.RunFor(0.2);
  EXPECT_FALSE(EventScene::Shown(gm.finishimg));
  EXPECT_TRUE(gm.adverts->bannerShown());
  EXPECT_TRUE(EventScene::Shown(gm.raceFinishscreen));
  EXPECT_TRUE(EventScene::Shown(gm.finishRewards));
  EXPECT_FALSE(EventScene::Shown(event.game.clocks->gameTimer));
  EXPECT_FALSE(EventScene::Shown(gm.canvasBtn));
  EXPECT_FALSE(event.game.clocks->checktimer);
  EXPECT_EQ(gm.MinuteBox[0]->text, "01:23");
}

TEST(FinishRace, OnlyThePlayersCarGetsAResult) {
  EventScene event;
  event.StartRace(5);
  auto& gm = event.gm();
  event.game.player()->playerpos = 1;
  // The finishing object is recognised by its name. Everything else is as in a real win, so the
  // missing result comes from the name alone.
  event.game.player()->gameObject().setName("not the player");
  gm.finishimg->SetActive(true);
  gm.StartSequence(gm.FinishRace(1, "", &event.game.player()->gameObject(), "01:23"));
  event.game.fx.RunFor(2.1);
  // The finish picture goes away for any car. Only the result screen and the progress are kept for
  // the player.
  EXPECT_FALSE(EventScene::Shown(gm.finishimg));
  EXPECT_FALSE(EventScene::Shown(gm.raceFinishscreen));
  EXPECT_EQ(event.store().GetInt(keys::kRaceStartFinish), 0);
}

TEST(FinishRace, AWinWritesItsGroupsProgressOnlyWhenItRises) {
  // The stored progress becomes the larger of itself and what the win opens. A sprint opens level
  // + 1, so 5 gives 6. In the lap rows it is level - 17, so 19 gives 2 and 27 gives 10. In the
  // checkpoint rows it is level - 27, so 29 gives 2 and 34 gives 7. The last level of each group
  // opens nothing.
  const struct {
    int level;
    std::string_view key;
    int stored, expected;
    // Checkpoint wins clear the text instead of showing a place, which is why "" and nullptr are
    // different cases.
    const char* place;  // the position text; nullptr: left as the scene has it
    bool nextButton;
  } cases[] = {
      {5, keys::kRaceStartFinish, 5, 6, "1ST", true},
      {5, keys::kRaceStartFinish, 9, 9, "1ST", true},
      {0, keys::kRaceStartFinish, 0, 1, "1ST", true},
      {17, keys::kRaceStartFinish, 17, 18, "1ST", true},
      {18, keys::kRaceStartFinish, 18, 18, nullptr, false},  // the last sprint opens nothing more
      {19, keys::kRaceLapsMode, 1, 2, "1ST", true},
      {27, keys::kRaceLapsMode, 9, 10, "1ST", true},
      {28, keys::kRaceLapsMode, 10, 10, nullptr, false},
      {29, keys::kRaceCheckPointsMode, 0, 2, "", true},
      {34, keys::kRaceCheckPointsMode, 6, 7, "", true},
      {35, keys::kRaceCheckPointsMode, 7, 7, nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EventScene event;
    event.store().SetInt(c.key, c.stored);
    event.StartRace(c.level);
    // A text that no result writes, so an untouched field can be told from one that was set.
    event.gm().playerPositionTxt->text = "as the scene has it";
    event.Finish(1);
    EXPECT_EQ(event.store().GetInt(c.key), c.expected);
    EXPECT_EQ(event.gm().playerPositionTxt->text, c.place ? c.place : "as the scene has it");
    EXPECT_EQ(EventScene::Shown(event.gm().nextRacebutton), c.nextButton);
    // Stars and the mission text belong to any win, also on the last level of a group, where the
    // next button stays hidden.
    EXPECT_EQ(event.StarsShown(), 3);
    EXPECT_EQ(event.gm().MissionStatus->text, event.gm().missionCompleteStatus[0]);
  }
}

TEST(FinishRace, PlacesTwoToFourShowTheirTextAndStarsAndLose) {
  // From second to fourth place the stars are 4 - place: 2, 1 and 0. Fifth place has no text of
  // its own, so the field keeps what it had.
  const struct {
    int place;
    const char* text;
    int stars;
  } cases[] = {{2, "2ND", 2}, {3, "3RD", 1}, {4, "4TH", 0}, {5, "as the scene has it", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    EventScene event;
    // Progress equal to the level is the case a win would raise to 6, so a 5 afterwards shows that
    // the loss wrote nothing.
    event.store().SetInt(keys::kRaceStartFinish, 5);
    event.StartRace(5);
    event.gm().playerPositionTxt->text = "as the scene has it";
    event.Finish(c.place);
    EXPECT_EQ(event.gm().playerPositionTxt->text, c.text);
    EXPECT_EQ(event.StarsShown(), c.stars);
    EXPECT_EQ(event.store().GetInt(keys::kRaceStartFinish), 5);
    EXPECT_FALSE(EventScene::Shown(event.gm().nextRacebutton));
    EXPECT_EQ(event.gm().MissionStatus->text, event.gm().missionfailedStatus[0]);
  }
}

TEST(FinishRace, TheSkipButtonComesFromTheSecondLossOfTheRunOn) {
  // The rows are one run played in order, so each result depends on those before it. After the win
  // the count starts again: the first loss at level 20 offers no skip and the second does. The
  // checkpoint rows follow two losses and still offer none.
  const struct {
    int level;
    int place;
    bool skip;
  } run[] = {
      {5, 2, false}, {5, 3, true}, {5, 2, true},  // lost, lost again, and again
      {5, 1, false},                               // a win withdraws it
      {20, 4, false}, {20, 2, true},               // lap races count the same
      {30, 2, false}, {30, 2, false},              // checkpoint races never offer it
  };
  // Reset once for the whole sequence, since the events below are Continued and do not do it
  // themselves.
  EventScene::StartOfRun();
  for (const auto& race : run) {
    SCOPED_TRACE(::testing::Message() << "level " << race.level << " place " << race.place);
    // Each race gets a new scene and store, so only the run-wide values can carry the losses over.
    EventScene event(4096, EventScene::Run::Continued);
    event.StartRace(race.level);
    event.Finish(race.place);
    EXPECT_EQ(EventScene::Shown(event.gm().SkipButton), race.skip);
  }
}

// The money table stays with the buttons: the player reads the payout while choosing.
TEST(FinishRace, AfterTheResultTheButtonsJoinTheMoneyTableAndTheLapClockIsReset) {
  EventScene event;
  event.StartRace(5);
  mt::RunWide().SecondCount = 12;
  // Finish runs just past two seconds, which brings up the result but not yet the buttons. They
  // need the further two seconds below.
  event.Finish(1);
  EXPECT_FALSE(EventScene::Shown(event.gm().FinishButtons));
  event.game.fx.RunFor(2.0);
  EXPECT_TRUE(EventScene::Shown(event.gm().finishRewards));
  EXPECT_TRUE(EventScene::Shown(event.gm().FinishButtons));
  EXPECT_EQ(mt::RunWide().SecondCount, 0);
}

// A player who never typed a name still races under one: the HUD and the result name the driver.
TEST(FinishRace, TheResultPlaceComesFromTheTextTablesInCapitals) {
  // Places are written differently in each language. Capitals matter for "1ST" and "1ER", while
  // "3." has no letters to change.
  const struct {
    int language, place;
    const char* text;
  } cases[] = {{0, 1, "1ST"}, {2, 1, "1ER"}, {4, 3, "3."}, {3, 2, "2º"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EventScene event;
    // The language is saved before the scene starts so that the whole event runs under it.
    event.store().SetInt(keys::kLanguage, c.language);
    event.StartRace(5);
    event.Finish(c.place);
    EXPECT_EQ(event.gm().playerPositionTxt->text, c.text);
  }
}

TEST(FinishRace, ADriverWithoutANameIsNamedFromTheTextTables) {
  const struct {
    std::string saved, shown;
    int language;
  } cases[] = {{"", "Player", 0}, {"", "Spieler", 4}, {"Ayla", "Ayla", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EventScene event;
    event.store().SetInt(mt::keys::kLanguage, c.language);
    // An empty `saved` leaves the key unwritten, which is the state of a player who never entered
    // a name.
    if (!c.saved.empty()) event.store().SetString(mt::keys::kPlayerName, c.saved);
    event.StartRace(5);
    // The name in the HUD is checked once the race is under way, and the one on the result screen
    // after the finish. Both have to use the same fallback.
    event.game.RunToGreen();
    EXPECT_EQ(event.gm().playerName->text, c.shown);
    event.Finish(1);
    EXPECT_EQ(event.gm().playernamefinal->text, c.shown);
  }
}

// --- Mission texts ---------------------------------------------------------------------------

TEST(FinishMissionText, FollowsTheSavedLanguage) {
  // Marks the rows whose text goes through the shaper. It is a value of `entry` and has nothing to
  // do with the language -1 in the last row, which, like 7, is outside the known languages and
  // falls back to entry 0.
  constexpr int kShaped = -1;
  const struct {
    int language;
    int entry;  // of the texts per language; kShaped: the right-to-left language
  } cases[] = {{0, 0}, {1, kShaped}, {2, 2}, {7, 0}, {-1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    EventScene event;
    event.store().SetInt(keys::kLanguage, c.language);
    event.StartRace(5);
    auto& gm = event.gm();
    auto* shaper = gm.MissionStatus->gameObject().GetComponent<engine::RtlText>();
    // Entries up to 2 are read below. If the first and third texts were equal, the check for
    // language 2 would pass with the wrong one, so the next line rules that out.
    ASSERT_GE(gm.missionCompleteStatus.size(), 3u);
    ASSERT_NE(gm.missionCompleteStatus[0], gm.missionCompleteStatus[2]) << "two languages to tell apart";
    event.Finish(1);  // the result screen shows the text
    if (c.entry != kShaped) {
      EXPECT_EQ(gm.MissionStatus->text, gm.missionCompleteStatus[std::size_t(c.entry)]);
      EXPECT_FALSE(gm.MissionStatus->rightToLeft);
      EXPECT_FALSE(shaper->enabled());
    } else {
      // The shaper keeps the text as stored, while the label shows the shaped form of it. Both are
      // checked, because shaping an already shaped text would spoil it.
      EXPECT_TRUE(shaper->enabled());
      EXPECT_EQ(shaper->sourceText(), gm.missionCompleteStatus[1]);
      EXPECT_EQ(gm.MissionStatus->text, engine::ShapeRightToLeft(gm.missionCompleteStatus[1]));
      EXPECT_TRUE(gm.MissionStatus->rightToLeft);
    }
  }
}

TEST(FinishMissionText, SwitchingBackToAPlainLanguageTurnsTheShaperOff) {
  EventScene event;
  event.store().SetInt(keys::kLanguage, 1);
  event.StartRace(5);
  // The first call, in the right-to-left language, turns the shaper on. The second must read the
  // saved language afresh and undo that, or plain text would be shaped too.
  event.gm().Lang_localization_MissionFailed();
  event.store().SetInt(keys::kLanguage, 0);
  event.gm().Lang_localization_MissionFailed();
  EXPECT_EQ(event.gm().MissionStatus->text, event.gm().missionfailedStatus[0]);
  EXPECT_FALSE(event.gm().MissionStatus->gameObject().GetComponent<engine::RtlText>()->enabled());
}

TEST(FinishMission, ALostMissionShowsTheFailurePanelFourSecondsLater) {
  EventScene event;
  event.StartRace(5);
  // The clock is set running with plenty of time left, so finding it stopped later is the effect
  // of the loss and not of time running out.
  event.game.clocks->checktimer = true;
  event.game.clocks->checkstarttime = 100.0f;
  event.gm().missionLose();
  event.game.fx.RunFor(3.9);
  // 3.9 seconds and then 4.1 in total bracket the four-second delay.
  EXPECT_FALSE(EventScene::Shown(event.gm()._missionlose));
  event.game.fx.RunFor(0.2);
  EXPECT_TRUE(EventScene::Shown(event.gm()._missionlose));
  EXPECT_FALSE(event.game.clocks->checktimer);
  EXPECT_FALSE(EventScene::Shown(event.gm().canvasBtn));
  EXPECT_FALSE(event.game.player()->Rc_Controller->canControl) << "keyboards cannot drive on after it";
}

TEST(FinishMission, TheFinalLapSignShowsForAFewSecondsOnly) {
  EventScene event;
  event.StartRace(20);
  event.gm().finalLapcheck();
  EXPECT_TRUE(EventScene::Shown(event.gm().Finallapcheck));
  // Still shown at 2.9 seconds and gone at 3.1, so the sign lasts about three.
  event.game.fx.RunFor(2.9);
  EXPECT_TRUE(EventScene::Shown(event.gm().Finallapcheck));
  event.game.fx.RunFor(0.2);
  EXPECT_FALSE(EventScene::Shown(event.gm().Finallapcheck)) << "still up three seconds into the last lap";
}

TEST(FinishMission, TheFinalLapSignNeverStandsBehindAResult) {
  for (const bool failed : {false, true}) {
    SCOPED_TRACE(failed ? "failed" : "finished");
    EventScene event;
    event.StartRace(20);
    event.gm().finalLapcheck();
    // The sign would hide itself after about three seconds. Finish adds two seconds and a frame,
    // about 2.5 in all, so a hidden sign here was taken down by the result and not by its own
    // timer. The failed case is checked at once, after only 0.5.
    event.game.fx.RunFor(0.5);
    if (failed) event.gm().missionFailed();
    else event.Finish(1);
    EXPECT_FALSE(EventScene::Shown(event.gm().Finallapcheck));
  }
}

// --- Xtreme results ------------------------------------------------------------------------

struct FinishXtreme : ::testing::Test {
  EventScene event;
  // Starts the chosen phase in the member event, which gtest creates anew for each test.
  void Play(int level, std::string_view phase) {
    event.Start(keys::kModeXtreme, level, phase);
  }
};

TEST(FinishXtremeProgress, AWonQualifyingRunOpensItsRace) {
  // An empty `stored` means that the key does not exist, which differs from a stored 0. Without
  // the key the win writes its own level and announces "track 1", even at level 3. With it the
  // larger value is kept, so level 3 over a stored 2 gives 3, and level 1 over a stored 3 stays 3.
  const struct {
    int level;
    std::optional<int> stored;
    int expected;
    const char *track, *mode;
  } cases[] = {
      {0, std::nullopt, 0, "track 1", "Race"},
      {3, std::nullopt, 3, "track 1", "Race"},  // the first win writes its level whatever it is
      {3, 2, 3, "level 3", "Race"},
      {5, 5, 5, "level 5", "Race"},
      {1, 1, 1, "", ""},  // opened again, with no announcement for level 1
      {1, 3, 3, "", ""},  // an earlier level never lowers it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EventScene event;
    if (c.stored) event.store().SetInt(keys::kXtremeRaceLevel, *c.stored);
    event.Start(keys::kModeXtreme, c.level, keys::kXtremeQualify);
    // Both texts are cleared first, so "" afterwards means that nothing was announced.
    event.gm().trackText->text = event.gm().modetext->text = "";
    event.Finish(1);
    EXPECT_EQ(event.store().GetInt(keys::kXtremeRaceLevel), c.expected);
    EXPECT_EQ(event.gm().trackText->text, c.track);
    EXPECT_EQ(event.gm().modetext->text, c.mode);
    EXPECT_EQ(event.gm().playerPositionTxt->text, "1ST");
    EXPECT_TRUE(EventScene::Shown(event.gm().nextRacebutton));
  }
}

TEST(FinishXtremeProgress, AWonRaceOpensTheNextQualifyingRunButNotPastTheLastLevel) {
  // A won race opens the qualifying run of the next level: level 2 over a stored 2 gives 3, while
  // a stored 4 is kept and nothing is announced. Going from 0 to 1 raises the progress but is not
  // announced either.
  const struct {
    int level, stored, expected;
    const char *track, *mode;
    bool next;
  } cases[] = {
      {2, 2, 3, "level 3", "qualify", true},
      {0, 0, 1, "", "", true},
      {4, 4, 5, "level 5", "qualify", true},
      {2, 4, 4, "", "", true},
      {5, 5, 5, "", "", false},  // the last of 6 levels: written 6, then lowered back to 5
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EventScene event;
    event.store().SetInt(keys::kXtremeQualifyLevel, c.stored);
    event.Start(keys::kModeXtreme, c.level, keys::kXtremeRace);
    event.gm().trackText->text = event.gm().modetext->text = "";
    event.gm().itemsUnlocked->SetActive(true);  // the announcement, which the scene keeps hidden
    event.Finish(1);
    EXPECT_EQ(event.store().GetInt(keys::kXtremeQualifyLevel), c.expected);
    EXPECT_EQ(event.gm().trackText->text, c.track);
    EXPECT_EQ(event.gm().modetext->text, c.mode);
    EXPECT_EQ(EventScene::Shown(event.gm().nextRacebutton), c.next);
    // The announcement was switched on by hand above, so the last row shows that a win at the last
    // level hides it, together with the next button.
    EXPECT_EQ(EventScene::Shown(event.gm().itemsUnlocked), c.next);
  }
}

TEST_F(FinishXtreme, TheItemUnlockFollowsTheRunAndIsRaisedASecondAfterTheFirstWin) {
  Play(1, keys::kXtremeQualify);
  event.Finish(1);
  // The result is already on screen here. The run-wide flag follows a second later, so this win
  // cannot see the unlock it causes itself.
  EXPECT_FALSE(event.game.level()->itemsunlock);
  EXPECT_FALSE(mt::RunWide().qualifyItemsunlock);
  event.game.fx.RunFor(1.0);
  EXPECT_TRUE(mt::RunWide().qualifyItemsunlock);
  EXPECT_FALSE(mt::RunWide().raceItemsunlock) << "the race phase keeps its own flag";

  // A continued run keeps the flag just raised, so the level of this second win finds it set.
  // `again` is destroyed before `event`, which then clears the run-wide values.
  EventScene again(4096, EventScene::Run::Continued);
  again.Start(keys::kModeXtreme, 2, keys::kXtremeQualify);
  again.Finish(1);
  EXPECT_TRUE(again.game.level()->itemsunlock);
}

TEST(FinishXtremeProgress, ALostRunPaysLessAndOpensNothing) {
  const std::string_view phases[] = {keys::kXtremeQualify, keys::kXtremeRace};
  for (std::string_view phase : phases) {
    SCOPED_TRACE(std::string(phase));
    EventScene event;
    // Starting from a known amount lets the payout be checked as a sum: 1000 saved plus 1000 - 400
    // + 20 makes 1620.
    event.store().SetInt(keys::kCash, 1000);
    event.Start(keys::kModeXtreme, 2, phase);
    event.Finish(2);
    EXPECT_EQ(event.store().GetInt(keys::kCash), 1000 + 1000 - 400 + 20);
    // Checks for the keys themselves, because a stored 0 would read the same as no progress and
    // yet change how the next win is handled.
    EXPECT_FALSE(event.store().HasKey(keys::kXtremeRaceLevel));
    EXPECT_FALSE(event.store().HasKey(keys::kXtremeQualifyLevel));
    EXPECT_FALSE(EventScene::Shown(event.gm().nextRacebutton));
    EXPECT_EQ(event.gm().MissionStatus->text, event.gm().missionfailedStatus[0]);
  }
}

TEST_F(FinishXtreme, RacePlacesShowTheirTexts) {
  // Xtreme races use the same texts and stars as plain ones: third place gives "3RD" and 4 - 3 = 1
  // star.
  Play(2, keys::kXtremeRace);
  event.Finish(3);
  EXPECT_EQ(event.gm().playerPositionTxt->text, "3RD");
  EXPECT_EQ(event.StarsShown(), 1);
}

}  // namespace
