// The garage's orbit camera on the desktop: a mouse drag turns it round its target; after a long
// swipe it runs on for one timer tick; a swipe under 5 pixels either way stops it on release.
#include <gtest/gtest.h>

#include "menu/RG_RotateAround.h"
#include "platform/input/InputState.h"
#include "tests/menu/menu_scene.h"

namespace {

using mt::test::MenuScene;

struct Orbit : ::testing::Test {
  Orbit() {
    engine::InputState::Get().Reset();
    m.Open();
    orbit = m.menu->CamTouchRotateRef->GetComponent<mt::RG_RotateAround>();
  }
  ~Orbit() override { engine::InputState::Get().Reset(); }

  /// One frame with the mouse at `at`, its button down or up, as the front end would feed it.
  void Frame(glm::vec2 at, bool down) {
    engine::InputState& input = engine::InputState::Get();
    input.BeginFrame();
    input.SetPointer(at);
    input.SetPointerDown(down);
    input.Resolve();
    m.fx.RunFrames(1);
  }
  void Swipe(glm::vec2 from, glm::vec2 to) {
    Frame(from, true);
    for (int i = 1; i <= 4; ++i) Frame(from + (to - from) * (float(i) / 4.0f), true);
    Frame(to, false);
  }

  MenuScene m;
  mt::RG_RotateAround* orbit = nullptr;
};

TEST_F(Orbit, ALongSwipeTurnsTheCameraAndRunsOnForOneTick) {
  ASSERT_NE(orbit, nullptr);
  const float yaw = orbit->x;
  const glm::vec3 target = orbit->target->transform().position();
  Swipe({100, 100}, {180, 130});
  EXPECT_GT(orbit->x, yaw) << "a drag to the right turns the camera";
  EXPECT_NEAR(glm::distance(orbit->transform().position(), target), orbit->distance, 1e-3f);
  EXPECT_TRUE(mt::RG_RotateAround::isDrag) << "a long swipe keeps turning until the timer's first tick";
  m.fx.RunFor(0.1);
  EXPECT_FALSE(mt::RG_RotateAround::isDrag);
}

TEST_F(Orbit, ASwipeShorterThanFivePixelsEitherWayStopsOnRelease) {
  ASSERT_NE(orbit, nullptr);
  Swipe({100, 100}, {103, 160});
  EXPECT_FALSE(mt::RG_RotateAround::isDrag);
  EXPECT_FALSE(mt::RG_RotateAround::isMousePressed);
  EXPECT_FLOAT_EQ(orbit->xMouseMoved, 3.0f);
  EXPECT_FLOAT_EQ(orbit->yMouseMoved, 60.0f);
}

TEST_F(Orbit, ThePitchKeepsWithinItsLimits) {
  ASSERT_NE(orbit, nullptr);
  for (int i = 0; i < 6; ++i) Swipe({100, 100}, {100, 700});
  EXPECT_GE(orbit->y, orbit->yMinLimit);
  EXPECT_LE(orbit->y, orbit->yMaxLimit);
  EXPECT_TRUE(orbit->y == orbit->yMinLimit || orbit->y == orbit->yMaxLimit) << orbit->y;
}

}  // namespace
