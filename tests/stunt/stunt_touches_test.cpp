// Touching the marked stunt objects: each touch costs 180 and one of the two allowed touches,
// the third fails the course (on every course, the counter is only shown from course 10 on), and
// a touched object counts for nothing for three seconds of real time.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "startup/SaveKeys.h"
#include "stunt/StuntPlayer.h"
#include "stunt/Stunt_gManager.h"
#include "tests/support/FreshRun.h"
#include "tests/support/StuntFixture.h"

namespace mt::test {
namespace {

struct Course {
  int level;
  bool counterShown;
};

class ThirdTouch : public ::testing::TestWithParam<Course> {};

TEST_P(ThirdTouch, TwoTouchesLeaveNoneAndTheThirdFails) {
  FreshRun run;
  StuntFixture s;
  s.fx.store().SetInt(keys::kCurrentLevel, GetParam().level);
  s.fx.store().SetInt(keys::kCash, 1000);
  s.Build();
  s.RunToControls();
  EXPECT_EQ(s.gm->hitpanl->activeSelf(), GetParam().counterShown);
  engine::GameObject& left = s.Tagged(stunt_tags::kStuntObject, 0);
  engine::GameObject& right = s.Tagged(stunt_tags::kStuntObject, 1);
  s.Touch(left);
  s.Touch(right);
  EXPECT_EQ(s.gm->hit, 0);
  EXPECT_EQ(s.gm->hittxt->text, "0");
  EXPECT_EQ(s.gm->damage, 360);
  s.fx.RunFor(3.1);
  EXPECT_FALSE(s.gm->raceFinishscreen->activeSelf()) << "two touches are allowed";

  s.Touch(left);  // back to its tag by now; Touch returns in the frame of the touch
  EXPECT_EQ(s.gm->hit, 0) << "the counter stops at 0";
  auto* car = s.truck().GetComponent<engine::CarController>();
  EXPECT_FALSE(car->canControl) << "the third touch takes the controls";
  s.fx.RunFor(2.9);
  EXPECT_FALSE(s.gm->raceFinishscreen->activeSelf());
  s.fx.RunFor(0.2);
  EXPECT_TRUE(s.gm->raceFinishscreen->activeSelf()) << "the result screen 3 s later";
  EXPECT_FALSE(s.gm->finishRewards->activeSelf());
  EXPECT_TRUE(s.gm->FinishButtons->activeSelf());
  EXPECT_FALSE(s.gm->nextRacebutton->activeSelf()) << "a failed course opens no next one";
  EXPECT_FALSE(s.gm->canvas->activeSelf());
  EXPECT_EQ(s.gm->MissionStatus->text, s.gm->missionfailedStatus[0]);
  EXPECT_EQ(s.fx.store().GetInt(keys::kCash), 1000) << "a failed course pays nothing";
  EXPECT_EQ(s.fx.store().GetInt(keys::kStuntLevel), 0) << "and changes no progress";

  s.CrossFinish();
  s.fx.RunFor(1.5);
  EXPECT_EQ(s.fx.store().GetInt(keys::kCash), 1000) << "rolling over the line afterwards changes nothing";
}

INSTANTIATE_TEST_SUITE_P(Courses, ThirdTouch, ::testing::Values(Course{3, false}, Course{12, true}));

TEST(StuntTouch, AnObjectCountsOnceWithinThreeSecondsAndAgainAfter) {
  FreshRun run;
  StuntFixture s;
  s.Build();
  s.RunToControls();
  engine::GameObject& object = s.Tagged(stunt_tags::kStuntObject, 0);
  s.Touch(object);
  EXPECT_TRUE(object.CompareTag(stunt_tags::kUntagged));
  s.Touch(object);
  EXPECT_EQ(s.gm->damage, 180);
  EXPECT_EQ(s.gm->hit, 1);
  s.fx.RunFor(3.1);
  EXPECT_TRUE(object.CompareTag(stunt_tags::kStuntObject));
  s.Touch(object);
  EXPECT_EQ(s.gm->damage, 360);
  EXPECT_EQ(s.gm->hit, 0);
}

// The object's three seconds are real time: they run out while the game is paused.
TEST(StuntTouch, TheTagComesBackAfterThreeUnscaledSeconds) {
  FreshRun run;
  StuntFixture s;
  s.Build();
  s.RunToControls();
  engine::GameObject& object = s.Tagged(stunt_tags::kStuntObject, 0);
  s.Touch(object);
  s.gm->PauseGame();
  ASSERT_EQ(s.fx.time().timeScale(), 0.0f);
  s.fx.RunFor(2.9);
  EXPECT_TRUE(object.CompareTag(stunt_tags::kUntagged));
  s.fx.RunFor(0.2);
  EXPECT_TRUE(object.CompareTag(stunt_tags::kStuntObject)) << "retagged while paused";
}

}  // namespace
}  // namespace mt::test
