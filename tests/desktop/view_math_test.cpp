// Cameras as matrices: +X to the right of the screen and +Y up when looking along +Z, culling
// by view volume, viewports in pixels. And the frame-time summary of a profiling run.
#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/FrameStats.h"
#include "platform/desktop/render/ViewMath.h"

namespace {

using namespace engine::desktop;

// The quaternion is written w first, so (1, 0, 0, 0) is no rotation and the camera looks along +Z
// from the origin. Every projection uses the same 1280x720 viewport, whose centre is pixel (640,
// 360).
TEST(ViewMath, WorldAxesLandWhereThePlayerExpects) {
  const CameraView v = MakeCameraView({0, 0, 0}, glm::quat(1, 0, 0, 0), 60.0f, 16.0f / 9.0f, 0.3f, 100.0f);
  const glm::ivec4 vp(0, 0, 1280, 720);
  const glm::vec3 ahead = ProjectToPixels(v, vp, 720, {0, 0, 10});
  EXPECT_EQ(glm::round(glm::vec2(ahead)), glm::vec2(640, 360)) << "straight ahead is the centre";
  // The third component is the distance in front of the camera in world units, not a normalised
  // depth value.
  EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
  // The limits for +X and +Y lie 60 pixels from the centre, so these two checks pin the direction
  // of each axis and not the exact scale.
  EXPECT_GT(ProjectToPixels(v, vp, 720, {2, 0, 10}).x, 700) << "+X is on the right";
  EXPECT_LT(ProjectToPixels(v, vp, 720, {0, 2, 10}).y, 300) << "+Y is up (pixel rows count down)";
  // Turned right (clockwise seen from above), the camera sees +X straight ahead.
  const CameraView right = MakeCameraView({0, 0, 0}, engine::EulerToQuat({0, 90, 0}), 60.0f, 16.0f / 9.0f, 0.3f, 100.0f);
  EXPECT_EQ(glm::round(glm::vec2(ProjectToPixels(right, vp, 720, {10, 0, 0}))), glm::vec2(640, 360));
}

// Each sphere is given by centre and radius and counts as seen when part of it reaches the volume.
// The one at z = 101 with radius 2 comes back to 99, inside the far plane at 100, while the one at
// 150 with radius 1 gets no nearer than 149.
TEST(ViewMath, FrustumSeesWhatIsInFrontUpToTheFarPlane) {
  const CameraView v = MakeCameraView({0, 0, 0}, glm::quat(1, 0, 0, 0), 60.0f, 1.0f, 0.3f, 100.0f);
  const Frustum f(v.viewProjection);
  EXPECT_TRUE(f.Sees({0, 0, 50}, 1));
  EXPECT_FALSE(f.Sees({0, 0, -5}, 1)) << "behind";
  EXPECT_FALSE(f.Sees({0, 0, 150}, 1)) << "past the far plane";
  EXPECT_TRUE(f.Sees({0, 0, 101}, 2)) << "a sphere reaching into the view";
  // With 60 degrees and a square aspect the view reaches about 5.8 units to each side at z = 10,
  // so x = 80 is far outside.
  EXPECT_FALSE(f.Sees({80, 0, 10}, 1)) << "off to the side";
}

TEST(ViewMath, ViewportsInPixels) {
  EXPECT_EQ(ViewportPixels({0, 0, 1, 1}, 1280, 720), glm::ivec4(0, 0, 1280, 720));
  EXPECT_EQ(ViewportPixels({0.75f, 0.75f, 0.25f, 0.25f}, 1280, 720), glm::ivec4(960, 540, 320, 180));
  // Half of 1000 pixels starting at 900 would end at 1400, so the width is cut to the 100 that
  // remain.
  EXPECT_EQ(ViewportPixels({0.9f, 0, 0.5f, 1}, 1000, 100), glm::ivec4(900, 0, 100, 100)) << "cut at the edge";
  EXPECT_EQ(ViewportPixels({-1, 0, 0, 1}, 100, 100).z, 0);
}

// Times go in as seconds, whole frame first and render part second, and come out as milliseconds.
// Sorted, the frames are 10, 20, 20, 20, 30, with median 20; together they last 0.1 s, so five
// frames make 50 per second.
TEST(FrameStats, MedianAndRateOfARun) {
  FrameTimes times;
  EXPECT_EQ(times.Summary().frames, 0);
  for (double ms : {10.0, 30.0, 20.0, 20.0, 20.0}) times.Add(ms / 1000.0, ms / 2000.0);
  const FrameStats s = times.Summary();
  EXPECT_EQ(s.frames, 5);
  EXPECT_NEAR(s.medianFrameMs, 20.0, 1e-9);
  EXPECT_NEAR(s.medianRenderMs, 10.0, 1e-9);
  EXPECT_NEAR(s.framesPerSecond, 50.0, 1e-9);
}

// Either case of the separator is accepted. A missing side, a stray letter, a negative number or a
// size out of range gives an empty optional, never a partial size.
TEST(DesktopOptions, ScreenSizes) {
  struct Row {
    const char* text;
    std::optional<glm::ivec2> size;
  };
  for (const Row& r : {Row{"1280x720", glm::ivec2(1280, 720)}, Row{"1920X1080", glm::ivec2(1920, 1080)},
                       Row{"320x200", glm::ivec2(320, 200)}, Row{"1280", std::nullopt}, Row{"x720", std::nullopt},
                       Row{"1280x", std::nullopt}, Row{"12a0x720", std::nullopt}, Row{"100x100", std::nullopt},
                       Row{"99999x720", std::nullopt}, Row{"-1280x720", std::nullopt}})
    EXPECT_EQ(ParseScreenSize(r.text), r.size) << r.text;
}

}  // namespace
