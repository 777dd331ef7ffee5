// Every shipped stunt course, built from the shipped data and driven to its finish by the
// computer driver in the headless game: the result screen shows the course cleared and pays.
#include <gtest/gtest.h>

#include <string>

#include "content/stunt/StuntCourseFiles.h"
#include "content/scenes/SceneTable.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Paths.h"
#include "platform/store/SaveStore.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"
#include "startup/SceneIndex.h"
#include "platform/core/Transform.h"
#include "stunt/StuntLevelData.h"
#include "stunt/StuntPlayer.h"
#include "stunt/Stunt_gManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FreshRun.h"

namespace {

// Courses are identified by their zero-based position in the loaded list, and the test stores that
// same number as the current level.
std::vector<int> EveryCourse() {
  const auto courses = mt::content::LoadStuntCourses(engine::DataDir() / "stunt");
  std::vector<int> indices;
  for (int i = 0; i < int(courses.size()); ++i) indices.push_back(i);
  return indices;
}

class DriveEveryStuntCourse : public ::testing::TestWithParam<int> {};

// The mode, course, location and autopilot are set before the gameplay scene is loaded, so that
// the scene is built with them in place. The load is requested first and carried out by
// ApplyPendingLoad, so the manager can be looked up only after that call.
TEST_P(DriveEveryStuntCourse, TheAutopilotFinishesAndIsPaid) {
  const int course = GetParam();
  mt::test::FreshRun run;
  mt::test::EngineFixture fx;
  mt::content::RegisterScenes(fx.engine());
  fx.store().SetString(mt::keys::kRace, mt::keys::kModeStunt);
  fx.store().SetInt(mt::keys::kCurrentLevel, course);
  mt::RunWide().env = course % 6;  // every location gets driven
  mt::RunWide().autopilot = true;
  fx.engine().LoadScene(mt::kSceneStunt);
  fx.engine().ApplyPendingLoad();

  auto* gm = fx.scene().FindObjectOfType<mt::Stunt_gManager>();
  ASSERT_NE(gm, nullptr);
  // Read before the first frame runs, so the payout can be checked as an exact difference at the
  // end.
  const int cashBefore = fx.store().GetInt(mt::keys::kCash);
  // Five minutes of game time is far more than any course needs.
  for (int frame = 0; frame < 60 * 300; ++frame) {
    // Stepping one frame at a time ends the drive as soon as the finish buttons show. Running out
    // of frames also just leaves the loop; the assertions below then decide whether the course was
    // finished.
    fx.RunFrames(1);
    if (gm->FinishButtons && gm->FinishButtons->activeInHierarchy()) break;
  }
  // These are assertions rather than expectations because the lines after them dereference the
  // pointers.
  ASSERT_TRUE(gm->stuntplayer);
  ASSERT_TRUE(gm->stuntplayer->Finish) << "the truck never crossed the finish line";
  ASSERT_TRUE(gm->nextRacebutton);
  // Indices start at zero, so with ten courses the last one is index 9.
  const bool last = course + 1 == int(gm->Levels.size());
  EXPECT_EQ(gm->nextRacebutton->activeSelf(), !last) << "a cleared course offers the next one (but the last)";
  EXPECT_LT(gm->damage, gm->CurrentLevelData()->racePrice) << "a careful drive keeps most of the reward";
  EXPECT_EQ(gm->hit, 2) << "the line passes every stunt object";
  EXPECT_GT(gm->currentvehicle->transform().position().y, 4.0f) << "the truck finished on the deck";
  EXPECT_EQ(fx.store().GetInt(mt::keys::kCash), cashBefore + gm->totalmoney);
  EXPECT_GT(gm->totalmoney, 0) << "the result paid out";
  // Clearing a course moves the saved progress on to the next index, except on the last course,
  // where it stays put: there is no further course to point to.
  EXPECT_EQ(fx.store().GetInt(mt::keys::kStuntLevel), last ? course : course + 1);
}

// Test names count from one, so course1 is the run with index 0.
std::string CourseName(const ::testing::TestParamInfo<int>& info) { return "course" + std::to_string(info.param + 1); }

INSTANTIATE_TEST_SUITE_P(ShippedCourses, DriveEveryStuntCourse, ::testing::ValuesIn(EveryCourse()), CourseName);

}  // namespace
