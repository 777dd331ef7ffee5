// The analytics events of the gameplay scene: scene start, results with their first-attempt
// markers, restart and next level.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <string_view>

#include "gameplay/GManger.h"
#include "tests/gameplay/event_scene.h"

namespace {

using mt::test::EventScene;
namespace keys = mt::keys;
using Events = std::deque<std::string>;

/// The events sent since `before` of them were there.
Events SentSince(const Events& all, std::size_t before) { return Events(all.begin() + long(before), all.end()); }

// --- Analytics -------------------------------------------------------------------------------

TEST(FinishAnalytics, TheSceneStartReportsTheLevelGroupAndTheXtremePhase) {
  // `events` is the complete log expected after the start, in order. Levels 5, 19 and 35 each
  // stand for one group of plain races. An xtreme event sends two entries, and the first says
  // sprintrace0 whatever the level is, so the real level is found only in the second.
  const struct {
    std::string_view mode;
    int level;
    std::string_view phase;
    Events events;
  } cases[] = {
      {keys::kModeRace, 5, {}, {"sprintrace5start"}},
      {keys::kModeRace, 19, {}, {"laprace19start"}},
      {keys::kModeRace, 35, {}, {"checkpoint35start"}},
      {keys::kModeXtreme, 2, keys::kXtremeQualify, {"sprintrace0start", "xtremequalify2start"}},
      {keys::kModeXtreme, 1, keys::kXtremeRace, {"sprintrace0start", "xtremerace1start"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EventScene event;
    event.Start(c.mode, c.level, c.phase);
    // Compares the whole log, so an extra event during the start fails as surely as a missing one.
    EXPECT_EQ(event.events(), c.events);
  }
}

TEST(FinishAnalytics, ResultsReportTheirFirstAttemptOnceAndEveryResultOverall) {
  // `first` and `second` are the events of two finishes in a row with the same place, and `marker`
  // is the save key that remembers the first. In plain races the win and loss names differ only in
  // a capital letter, as in racesprint5 and Racesprint5, so the case of these strings matters.
  const struct {
    std::string_view mode;
    int level;
    std::string_view phase;
    int place;
    Events first, second;
    std::string marker;
  } cases[] = {
      {keys::kModeRace, 5, {}, 1,
       {"clear_racesprint5_1stAttempt", "clear_racesprint5_overall"}, {"clear_racesprint5_overall"},
       "firsttime_racesprint5"},
      {keys::kModeRace, 5, {}, 2,
       {"fail_Racesprint5_1stAttempt", "fail_Racesprint5_overall"}, {"fail_Racesprint5_overall"},
       "firsttime_Racesprint5"},
      {keys::kModeRace, 20, {}, 1,
       {"clear_racelaps20_1stAttempt", "clear_racelaps20_overall"}, {"clear_racelaps20_overall"},
       "firsttime_racelaps20"},
      {keys::kModeRace, 28, {}, 3,
       {"fail_Racelaps28_1stAttempt", "fail_Racelaps28_overall"}, {"fail_Racelaps28_overall"},
       "firsttime_Racelaps28"},
      {keys::kModeRace, 30, {}, 1,
       {"clear_racecheckpoint30_1stAttempt", "clear_racecheckpoint30_overall"}, {"clear_racecheckpoint30_overall"},
       "firsttime_racecheckpoint30"},
      {keys::kModeRace, 35, {}, 2,
       {"fail_Racecheckpoint35_1stAttempt", "fail_Racecheckpoint35_overall"}, {"fail_Racecheckpoint35_overall"},
       "firsttime_Racecheckpoint35"},
      {keys::kModeRace, 18, {}, 1, {}, {}, "firsttime_racesprint18"},  // the last sprint reports no win
      {keys::kModeXtreme, 2, keys::kXtremeQualify, 1,
       {"clear_xtremequalify2_1stAttempt", "clear_xtremequalify2_overall"}, {"clear_xtremequalify2_overall"},
       "firsttime_xtremequalify2"},
      {keys::kModeXtreme, 3, keys::kXtremeRace, 2,
       {"fail_xtremerace3_1stAttempt", "fail_xtremerace3_overall"}, {"fail_xtremerace3_overall"},
       "firsttime_xtremerace3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.marker);
    // A new event per row starts without any marker of the rows before it.
    EventScene event;
    event.Start(c.mode, c.level, c.phase);
    // The start has already logged its own events, so the count is taken here and only what
    // follows is compared.
    std::size_t before = event.events().size();
    event.Finish(c.place);
    EXPECT_EQ(SentSince(event.events(), before), c.first);
    // The marker is written exactly when something is reported. For the win at level 18 the list
    // is empty, and the marker must be absent too.
    EXPECT_EQ(event.store().HasKey(c.marker), !c.first.empty());
    before = event.events().size();
    // The same scene finishes once more. The marker now exists, so the 1stAttempt event has to be
    // missing and only the overall one remains.
    event.Finish(c.place);
    EXPECT_EQ(SentSince(event.events(), before), c.second);
  }
}

TEST(FinishAnalytics, WinsAndLossesOfOneGroupKeepSeparateMarkersButXtremeLevelsShareOne) {
  EventScene race;
  race.StartRace(5);
  race.Finish(2);
  // The loss has logged its own first attempt by now and is left out of the comparison.
  std::size_t before = race.events().size();
  race.Finish(1);
  // The loss wrote firsttime_Racesprint5, but the win looks for firsttime_racesprint5. So the win
  // still counts as a first attempt.
  EXPECT_EQ(SentSince(race.events(), before), (Events{"clear_racesprint5_1stAttempt", "clear_racesprint5_overall"}));

  // The constructor resets the run-wide values, which is fine while `race` still exists because
  // its checks are over.
  EventScene xtreme;
  xtreme.Start(keys::kModeXtreme, 2, keys::kXtremeQualify);
  xtreme.Finish(2);
  before = xtreme.events().size();
  xtreme.Finish(1);
  // Here the loss and the win use the same key, firsttime_xtremequalify2, so after the loss the
  // win is no longer a first attempt.
  EXPECT_EQ(SentSince(xtreme.events(), before), (Events{"clear_xtremequalify2_overall"}));
}

TEST(FinishAnalytics, RestartAndNextReportTheLevelGroupThenTheXtremePhase) {
  // `restart` chooses between LoadLevel and NextLevel, and `events` lists what that one call
  // sends. The strings are compared exactly, including the space before the number. Xtreme rows
  // again name level 0 in the group event and the real level in the phase event.
  const struct {
    std::string_view mode;
    int level;
    std::string_view phase;
    bool restart;
    Events events;
  } cases[] = {
      {keys::kModeRace, 5, {}, true, {"restart_dragrace 5"}},
      {keys::kModeRace, 20, {}, true, {"restart_laprace 20"}},
      {keys::kModeRace, 30, {}, true, {"restart_racecheckpoint 30"}},
      {keys::kModeRace, 5, {}, false, {"next_dragrace 5"}},
      {keys::kModeRace, 20, {}, false, {"next_laprace 20"}},
      {keys::kModeRace, 30, {}, false, {"next_racecheckpoint 30"}},
      {keys::kModeXtreme, 2, keys::kXtremeRace, true, {"restart_dragrace 0", "restart_xtremerace 2"}},
      {keys::kModeXtreme, 2, keys::kXtremeQualify, true, {"restart_dragrace 0", "restart_xtremequalify 2"}},
      {keys::kModeXtreme, 2, keys::kXtremeRace, false, {"next_dragrace 0", "next_xtremerace 2"}},
      {keys::kModeXtreme, 2, keys::kXtremeQualify, false, {"next_dragrace 0", "next_xtremequalify 2"}},
  };
  for (const auto& c : cases) {
    // The last event is different in each row, so it serves as the row's name when a check fails.
    SCOPED_TRACE(c.events.back());
    EventScene event;
    event.Start(c.mode, c.level, c.phase);
    const std::size_t before = event.events().size();
    // Both calls log straight away, so no frame has to run before the check below.
    if (c.restart) event.gm().LoadLevel("Gameplay");
    else event.gm().NextLevel();
    EXPECT_EQ(SentSince(event.events(), before), c.events);
  }
}

}  // namespace
