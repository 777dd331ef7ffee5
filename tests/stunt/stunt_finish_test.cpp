// Finishing a stunt course in the real stunt scene: progress, the result screen and its timing,
// the reward after damage, the rating prompt and the clear events.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/store/SaveStore.h"
#include "platform/text/RtlText.h"
#include "platform/ui/Widgets.h"
#include "startup/SaveKeys.h"
#include "stunt/StuntPlayer.h"
#include "stunt/Stunt_gManager.h"
#include "tests/support/FreshRun.h"
#include "tests/support/StuntFixture.h"

namespace mt::test {
namespace {

// Courses are numbered from 0 here, so the last of seventeen is 16.
constexpr int kLastCourse = 16;  // the fixture has seventeen courses

/// The course the saved keys pick, finished after the given impacts, with the result screen's
/// buttons up.
struct Finished {
  // Members are constructed in the order they are declared and destroyed in reverse, so `run` is
  // in place before the fixture starts and outlives it.
  FreshRun run;
  StuntFixture s;
  // The saved keys are written before `Build`, so the scene starts with them. The 1000 in cash is
  // the base that the reward test adds to.
  explicit Finished(int level, int stuntlevel = 0, const std::vector<int>& impacts = {}) {
    s.fx.store().SetInt(keys::kCurrentLevel, level);
    s.fx.store().SetInt(keys::kStuntLevel, stuntlevel);
    s.fx.store().SetInt(keys::kCash, 1000);
    s.fx.store().SetString(keys::kPlayerName, "Ava");
    s.Build();
    s.RunToControls();
    // The amounts go straight to the manager, without a collision or the speed table, so the total
    // damage is exactly their sum.
    for (int amount : impacts) s.gm->Damage_Set(amount);
    s.CrossFinish();
    // The result comes 1 s after the line and its buttons 3 s later; 4.1 s is just past both.
    s.fx.RunFor(4.1);
  }
  bool Sent(const std::string& event) {
    const auto& events = s.events();
    return std::find(events.begin(), events.end(), event) != events.end();
  }
};

// `stored` is the highest open course in the save before the run, `course` the one driven, and
// `written` what the save holds afterwards.
struct Progress {
  int stored;
  int course;
  int written;
  bool nextButton;
};

class StuntProgress : public ::testing::TestWithParam<Progress> {};

TEST_P(StuntProgress, OpensTheNextCourseAndNeverGoesBack) {
  const Progress& p = GetParam();
  Finished f(p.course, p.stored);
  EXPECT_EQ(f.s.fx.store().GetInt(keys::kStuntLevel), p.written);
  EXPECT_EQ(f.s.gm->nextRacebutton->activeSelf(), p.nextButton);
}

// The cases fit the larger of `stored` and `course` + 1, held to the last course. Stored 2 and
// course 4 give 5; stored 5 and course 1 stay at 5, since 2 is lower; course 16 would give 17 and
// is held at 16. The last case shows that a stored value past the end, 20, is brought down to 16
// too.
INSTANTIATE_TEST_SUITE_P(Cases, StuntProgress,
                         ::testing::Values(Progress{2, 4, 5, true},    // a new course opens
                                           Progress{5, 1, 5, true},    // an earlier one leaves it
                                           Progress{4, 4, 5, true},    // the highest one again
                                           Progress{3, kLastCourse, kLastCourse, false},    // the last
                                           Progress{20, kLastCourse, kLastCourse, false}));  // past it

TEST(StuntFinish, TheFinishLineFiresOnceAndTheResultFollowsASecondLater) {
  FreshRun run;
  StuntFixture s;
  s.Build();
  s.RunToControls();
  // The line is looked up before the crossing, so the same object can be checked once it has been
  // switched off.
  engine::GameObject& line = s.Tagged(stunt_tags::kFinish);
  s.CrossFinish();
  EXPECT_TRUE(s.player()->Finish);
  EXPECT_FALSE(line.activeSelf()) << "the finish line goes";
  EXPECT_FALSE(s.gm->raceFinishscreen->activeSelf());
  s.fx.RunFor(1.05);
  EXPECT_TRUE(s.gm->raceFinishscreen->activeSelf()) << "the result 1 s after the line";
  EXPECT_FALSE(s.gm->FinishButtons->activeSelf());
  EXPECT_TRUE(s.gm->finishRewards->activeSelf()) << "the reward shows first";
  EXPECT_FALSE(s.gm->gameplyUI->activeSelf()) << "the driving HUD goes under the card";
  EXPECT_EQ(s.gm->MissionStatus->text, "level Completed");
  // With the 1.05 s already run this makes 4.05 s after the line, just past the moment the buttons
  // appear.
  s.fx.RunFor(3.0);
  EXPECT_TRUE(s.gm->FinishButtons->activeSelf()) << "the buttons 3 s later";
  EXPECT_TRUE(s.gm->finishRewards->activeSelf()) << "the money table stays with the buttons";
  EXPECT_EQ(s.gm->playerNames.size(), 1u);
}

// `paid` is 500, the price of course 0, less the sum of `impacts`.
struct Reward {
  std::vector<int> impacts;
  int paid;
};

class StuntReward : public ::testing::TestWithParam<Reward> {};

// The price less the damage, unclamped: more damage than the price lowers the cash.
TEST_P(StuntReward, PaysThePriceLessTheDamage) {
  Finished f(0, 0, GetParam().impacts);
  EXPECT_EQ(f.s.gm->totalmoney, GetParam().paid);
  EXPECT_EQ(f.s.fx.store().GetInt(keys::kCash), 1000 + GetParam().paid);
  EXPECT_EQ(f.s.gm->Rewards->text, "500");
  // The price less what was paid is the damage total, so this label shows 540 in the case that
  // pays -40.
  EXPECT_EQ(f.s.gm->Damagevlue->text, std::to_string(500 - GetParam().paid));
  EXPECT_EQ(f.s.gm->totallevelmoney->text, std::to_string(GetParam().paid));
  EXPECT_EQ(f.s.gm->cash->text, std::to_string(1000 + GetParam().paid));
  EXPECT_TRUE(f.s.gm->cash->gameObject().activeInHierarchy()) << "the new cash stays shown";
  EXPECT_EQ(f.s.gm->playernamefinal->text, "Ava");
}

// 90 + 130 = 220 leaves 280. Three times 180 is 540, 40 more than the price, so the cash goes from
// 1000 to 960.
INSTANTIATE_TEST_SUITE_P(Cases, StuntReward,
                         ::testing::Values(Reward{{}, 500}, Reward{{90, 130}, 280}, Reward{{180, 180, 180}, -40}));

// A driver who never saved a name drives under the text tables' default, in the player's
// language, on the player panel and the result screen alike.
TEST(StuntFinish, ANamelessDriverIsNamedFromTheTextTables) {
  // Label text in language 1 is held in its shaped right-to-left form, so the expected default
  // goes through the same shaping. The last case shows that a saved name wins over the default and
  // appears unchanged in that language too.
  const struct {
    int language;
    const char* saved;
    std::string shown;
  } cases[] = {{0, "", "Player"},
               {2, "", "Joueur"},
               {1, "", engine::ShapeRightToLeft("اللاعب")},
               {1, "Ava", "Ava"}};
  for (const auto& c : cases) {
    SCOPED_TRACE("language " + std::to_string(c.language) + " saved '" + c.saved + "'");
    FreshRun run;
    StuntFixture s;
    s.fx.store().SetInt(keys::kLanguage, c.language);
    s.fx.store().SetString(keys::kPlayerName, c.saved);
    s.Build();
    s.RunToControls();
    EXPECT_EQ(s.gm->playerName->text, c.shown) << "the player panel";
    s.CrossFinish();
    s.fx.RunFor(1.1);
    EXPECT_EQ(s.gm->playernamefinal->text, c.shown) << "the result screen";
  }
}

TEST(StuntFinish, AFailedCourseNamesTheDriverToo) {
  FreshRun run;
  StuntFixture s;
  s.Build();
  s.RunToControls();
  // The course is failed by a direct call and the name is read at once, with no time run, so it
  // must be set within the call. No name was saved, hence the default.
  s.gm->missionFailed();
  EXPECT_EQ(s.gm->playernamefinal->text, "Player");
}

TEST(StuntFinish, TheRatingPromptShowsOnEveryThirdCourseUntilRated) {
  // The prompt shows when the course number, counted from 0, divides by 3 and `rated` is 0:
  // courses 0, 3 and 6 show it, course 4 does not, and course 3 does not once rated.
  const struct {
    int course;
    int rated;
    bool prompt;
  } cases[] = {{0, 0, true}, {1, 0, false}, {2, 0, false}, {3, 0, true}, {6, 0, true}, {4, 0, false}, {3, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("course " + std::to_string(c.course) + " rated " + std::to_string(c.rated));
    FreshRun run;
    StuntFixture s;
    s.fx.store().SetInt(keys::kCurrentLevel, c.course);
    s.fx.store().SetInt(keys::kRated, c.rated);
    s.Build();
    s.RunToControls();
    s.CrossFinish();
    s.fx.RunFor(1.1);
    EXPECT_EQ(s.gm->rateUs->activeSelf(), c.prompt);
  }
}

TEST(StuntFinish, CoursesUpTo15ReportStartAndClearFirstAttemptOnce) {
  // 15 is the highest course that still reports; the next test takes 16, the first that doesn't.
  Finished first(15);
  EXPECT_TRUE(first.Sent("stuntlevel15start"));
  EXPECT_TRUE(first.Sent("clear_level_Stunt 15 _1stAttempt"));
  EXPECT_TRUE(first.Sent("clear_level_Stunt 15 _overall"));
  // This saved mark is what tells a later finish of the course from the first one.
  EXPECT_EQ(first.s.fx.store().GetInt("firsttime_levelcomplete_ Stunt 15"), 1);

  // The same course again in the same save: only the overall event.
  first.s.fx.store().SetInt(keys::kCurrentLevel, 15);
  // Building again on the same fixture keeps the store, and with it the mark, while the event list
  // must start afresh: an event left over from the first run would fail the first-attempt check
  // below.
  first.s.Build();
  first.s.RunToControls();
  first.s.CrossFinish();
  first.s.fx.RunFor(1.1);
  EXPECT_FALSE(first.Sent("clear_level_Stunt 15 _1stAttempt"));
  EXPECT_TRUE(first.Sent("clear_level_Stunt 15 _overall"));
}

TEST(StuntFinish, Course16AndLaterReportNoStartOrClear) {
  Finished f(16);
  // Parts of the names are searched for, so a start or clear event with any ending is caught,
  // first attempt or overall.
  for (const std::string& event : f.s.events()) {
    EXPECT_EQ(event.find("stuntlevel16"), std::string::npos) << event;
    EXPECT_EQ(event.find("clear_level_Stunt"), std::string::npos) << event;
  }
  EXPECT_FALSE(f.s.fx.store().HasKey("firsttime_levelcomplete_ Stunt 16"));
}

}  // namespace
}  // namespace mt::test
