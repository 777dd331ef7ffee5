// The lap clock, the total clock, the countdown and the lap bookkeeping, advanced by the
// engine's own frames (1/60 s each).
#include <gtest/gtest.h>

#include <string>

#include "gameplay/GManger.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Widgets.h"
#include "race/LapTimeManager.h"
#include "startup/RunWide.h"
#include "tests/gameplay/event_scene.h"

namespace {

using mt::LapTimeManager;
using mt::test::EventScene;

// Runs a race scene frame by frame and compares the clocks' texts and the saved lap times with
// figures worked out beforehand. The clock component shows what it counts in text boxes, while the
// counters of the current lap live in run-wide state, which the tests may set directly before
// running a single frame. Counting a lap goes through the game manager: it reads those counters,
// writes the store and the best-lap text, and sets the counters back to zero. The countdown runs
// separately and ends in the mission-lost screen.
constexpr double kFrame = 1.0 / 60.0;

struct LapTimeClock : ::testing::Test {
  EventScene event;
  LapTimeManager* clock = nullptr;
  void SetUp() override {
    // Has to come before the clock pointer is taken, since the start of the race builds the scene
    // that owns it.
    event.StartRace(5);
    clock = event.game.clocks;
  }
  void RunFrames(int frames) { event.game.fx.RunFrames(frames); }
};

TEST_F(LapTimeClock, LapAndTotalClocksRunWhileSwitchedOn) {
  event.game.fx.RunFor(2.0);
  EXPECT_EQ(clock->totalRawtime, 0.0f) << "nothing runs before the event start switches the clock on";

  clock->activeTimer = true;
  event.game.fx.RunFor(7.5);
  EXPECT_EQ(clock->SecondBox->text, "07.");
  EXPECT_EQ(clock->MinuteBox->text, "00:");
  EXPECT_EQ(clock->rawtime->text, "00:07");
  EXPECT_EQ(clock->rawfinal, "00:07");
  // Compared with a tolerance of one frame, because the time is a sum of many rounded steps.
  EXPECT_NEAR(mt::RunWide().rawTime, 7.5, kFrame);
}

TEST_F(LapTimeClock, EachBoxIsWrittenBeforeItsCarry) {
  const struct {
    int minutes, seconds;
    float tenths;
    const char *milli, *second, *minute;
  } cases[] = {
      {0, 3, 2.0f, "2", "03.", "00:"},     // 2.17 tenths: no carry
      {0, 6, 9.9f, "10", "07.", "00:"},    // the tenths carry into the seconds
      {0, 41, 9.9f, "10", "42.", "00:"},
      {0, 59, 9.9f, "10", "60.", "01:"},   // the seconds box reads 60. for this one frame
      {9, 59, 9.9f, "10", "60.", "10:"},   // a lap of 10 minutes
  };
  clock->activeTimer = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.second) + c.minute);
    // Sets the counters just short of a carry, so that one frame is enough to trigger it. A frame
    // adds 10 / 60 = 0.167 tenths: 9.9 becomes 10.07 and carries, 2.0 becomes 2.17 and does not.
    mt::RunWide().MinuteCount = c.minutes;
    mt::RunWide().SecondCount = c.seconds;
    mt::RunWide().MilliCount = c.tenths;
    RunFrames(1);
    EXPECT_EQ(clock->MilliBox->text, c.milli);
    EXPECT_EQ(clock->SecondBox->text, c.second);
    EXPECT_EQ(clock->MinuteBox->text, c.minute);
  }
  // Carries on from the last row, 9:59. The seconds were set to 0 after their box had been
  // written, so this frame is the first to show it, and the minute stays at 10.
  RunFrames(1);
  EXPECT_EQ(clock->SecondBox->text, "00.") << "60. lasts one frame";
  EXPECT_EQ(clock->MinuteBox->text, "10:");
}

TEST_F(LapTimeClock, TotalTimeIsMinutesAndSecondsOfTwoDigits) {
  const struct {
    float before;
    const char* shown;
  } cases[] = {{0.0f, "00:00"}, {187.0f, "03:07"}, {599.99f, "10:00"}, {3600.5f, "60:00"}};
  clock->activeTimer = true;
  for (const auto& c : cases) {
    clock->totalRawtime = c.before;
    RunFrames(1);
    EXPECT_EQ(clock->rawtime->text, c.shown) << c.before;
    EXPECT_EQ(clock->rawfinal, c.shown);
  }
}

TEST_F(LapTimeClock, CountdownShowsWholeSecondsAndFailsTheMissionAtZero) {
  clock->checkstarttime = 125.5f;
  clock->checktimer = true;
  RunFrames(1);
  // 125.5 s less one frame is 125.48, cut down to 125 whole seconds: 2 minutes and 5 seconds.
  EXPECT_EQ(clock->checkpointtime->text, "02:05");

  clock->checkstarttime = 0.9f;
  RunFrames(1);
  EXPECT_EQ(clock->checkpointtime->text, "00:00");
  // 0.88 s are left although the text already reads 00:00, so the mission must not be lost yet.
  // The value has to pass zero, not just its rounded display.
  EXPECT_TRUE(clock->checktimer);
  EXPECT_FALSE(EventScene::Shown(event.gm()._missionlose));

  clock->checkstarttime = 0.01f;
  RunFrames(1);  // now between -1 and 0
  EXPECT_LT(clock->checkstarttime, 0.0f);
  // About -0.007 s remain. Rounding that down would give -1, so the text has to be held at zero.
  EXPECT_EQ(clock->checkpointtime->text, "00:00");
  EXPECT_FALSE(clock->checktimer);
  EXPECT_TRUE(EventScene::Shown(event.gm()._missionlose));
  EXPECT_TRUE(EventScene::Shown(event.gm().raceFinishscreen));
  EXPECT_FALSE(EventScene::Shown(event.gm().FinishButtons)) << "a failed mission pays nothing";

  const float stopped = clock->checkstarttime;
  RunFrames(10);
  EXPECT_EQ(clock->checkstarttime, stopped) << "the countdown stops when it runs out";
}

TEST(LapTimeCountdown, ACheckpointWithThreeSecondsLeftAndABonusOfTwentyGoesOnFrom23) {
  EventScene event;
  event.store().SetInt(mt::keys::kAutoController, 1);  // no controller prompt
  // Set before StartRace, because the level's values are needed while the scene is being built.
  // That is why this test makes its own scene and does not use the fixture.
  event.game.options.level = [](mt::LevelData& level) {
    level.levelindex = 10;  // a race against the countdown
    level.RaceMode = level.CheckPoint = true;
    level.checkpointstarttime = 30;
    level.checkpointtime = 20;
  };
  event.StartRace(30);
  event.game.RunToGreen();
  LapTimeManager* clock = event.game.clocks;
  ASSERT_TRUE(clock->checktimer) << "the event start runs the countdown";

  // Replaces what is left of the 30 s from the level, so that the sum after the checkpoint is
  // known.
  clock->checkstarttime = 3.0f;
  // Through the checkpoint gate in one frame's physics step, and back to the start line.
  engine::Transform& truck = event.game.player()->transform();
  const glm::vec3 start = truck.position();
  truck.setPosition(event.game.Gate("RaceCheckPoints")->transform().position());
  event.game.fx.RunFrames(1);
  // Taken out of the gate after a single frame, so that the bonus is given once and the truck does
  // not stay in the trigger.
  truck.setPosition(start);
  // One frame is taken off and 20 s are added: 3 - 0.017 + 20 = 22.983, which the text cuts down
  // to 22.
  EXPECT_NEAR(clock->checkstarttime, 23.0 - kFrame, 1e-4);
  EXPECT_EQ(clock->checkpointtime->text, "00:22");
  // Leaves about 0.08 s on the countdown, so the further 0.2 s below are certain to take it past
  // zero.
  event.game.fx.RunFor(22.9);
  EXPECT_TRUE(clock->checktimer) << "still running just before 23 s";
  event.game.fx.RunFor(0.2);
  EXPECT_FALSE(clock->checktimer);
  EXPECT_TRUE(EventScene::Shown(event.gm()._missionlose));
}

TEST_F(LapTimeClock, ResetTimeStartsTheNextLapFromZero) {
  clock->activeTimer = true;
  event.game.fx.RunFor(3.5);
  event.gm().ResetTime();
  EXPECT_EQ(mt::RunWide().SecondCount, 0);
  EXPECT_EQ(mt::RunWide().MinuteCount, 0);
  EXPECT_EQ(mt::RunWide().MilliCount, 0.0f);
  EXPECT_EQ(mt::RunWide().rawTime, 0.0f);
  // 3.5 s have gone by in total, and clearing the lap's counters must not touch that.
  EXPECT_EQ(clock->rawfinal, "00:03") << "the total clock is not a lap clock";
}

struct LapTimeBookkeeping : LapTimeClock {
  /// Drives one lap of `seconds` on the running clock, then counts it as the truck does.
  void Lap(double seconds) {
    event.game.fx.RunFor(seconds);
    event.gm().BestTime(1);
  }
};

// Each lap is compared with the one before it, not with the best so far. The first lap of 12.5 s
// is shown; 15.5 s is slower and leaves the text alone but is still saved; 14.5 s beats 15.5 s and
// replaces the text, though 12.5 s was faster.
TEST_F(LapTimeBookkeeping, AThreeLapRaceShowsTheFirstLapThenOnlyLapsNoSlowerThanTheOneBefore) {
  clock->activeTimer = true;
  Lap(12.5);
  EXPECT_EQ(clock->bestTime->text, "00:12");
  EXPECT_EQ(event.store().GetInt(mt::keys::kBestSecSave), 12);
  Lap(15.5);  // slower than lap 1
  EXPECT_EQ(clock->bestTime->text, "00:12");
  EXPECT_EQ(event.store().GetInt(mt::keys::kBestSecSave), 15) << "the lap just driven is always saved";
  Lap(14.5);  // faster than lap 2, though slower than lap 1
  EXPECT_EQ(clock->bestTime->text, "00:14");
  // Allows two frames of error, as the lap is a sum of frame steps and RunFor ends on a whole
  // frame.
  EXPECT_NEAR(event.store().GetFloat(mt::keys::kRawTime), 14.5, 2 * kFrame);
  EXPECT_EQ(mt::RunWide().SecondCount, 0) << "every counted lap restarts the lap clock";
  EXPECT_EQ(mt::RunWide().rawTime, 0.0f);
}

TEST_F(LapTimeBookkeeping, TheBestLapIsWrittenWithTwoDigitsEach) {
  const struct {
    int minutes, seconds;
    const char* shown;
  } cases[] = {{1, 7, "01:07"}, {1, 42, "01:42"}, {12, 5, "12:05"}};
  for (const auto& c : cases) {
    // Set again for each row, because counting a lap clears these counters.
    mt::RunWide().MinuteCount = c.minutes;
    mt::RunWide().SecondCount = c.seconds;
    mt::RunWide().rawTime = 0.0f;  // never slower than the lap before
    event.gm().BestTime(1);
    EXPECT_EQ(clock->bestTime->text, c.shown);
    EXPECT_EQ(event.store().GetInt(mt::keys::kBestMinSave), c.minutes);
  }
}

TEST_F(LapTimeClock, LapsystemWritesTheStartingLapText) {
  auto& laps = event.game.fx.scene().CreateObject("lap system").AddComponent<mt::Lapsystem>();
  laps.totallaps = 3;
  // The object joins a scene that is already running, so its start-up code needs a frame before
  // the text can be read.
  RunFrames(1);
  // The test never assigns this reference, so the component must have found the game manager by
  // itself.
  EXPECT_EQ(laps.gamemangerref.get(), &event.gm());
  EXPECT_EQ(event.gm().Laps->text, "Laps:0/3");
}

}  // namespace
