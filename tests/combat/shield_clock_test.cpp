// The shield's countdown reads 9 down to 1 and ends once less than a second is left.
#include <gtest/gtest.h>

#include <vector>

#include "combat/ShieldClock.h"

namespace mt {
namespace {

// Steps a ShieldClock in fixed frame times and checks what it shows and how long it lasts. The
// helper records a number only when it changes and leaves out the frame of the drop; its frame
// limit turns a clock that never drops into a failure instead of a hang.
std::vector<int> ReadingsUntilDrop(ShieldClock& clock, float dt, float& heldFor) {
  std::vector<int> readings;
  heldFor = 0.0f;
  for (int frame = 0; frame < 10000; ++frame) {
    const bool drop = clock.Tick(dt);
    heldFor += dt;
    if (drop) return readings;
    if (readings.empty() || readings.back() != clock.shown) readings.push_back(clock.shown);
  }
  ADD_FAILURE() << "the shield never dropped";
  return readings;
}

TEST(ShieldClock, CountsNineToOneAndDropsWithUnderASecondLeft) {
  for (float dt : {1.0f / 60.0f, 0.1f, 0.25f}) {
    SCOPED_TRACE(dt);
    ShieldClock clock;
    float held = 0.0f;
    EXPECT_EQ(ReadingsUntilDrop(clock, dt, held), (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1}));
    // A drop can only fall on a frame, so the nine seconds are held to within one frame either
    // way.
    EXPECT_GT(held, 9.0f - dt);
    EXPECT_LE(held, 9.0f + dt);
    EXPECT_LT(clock.left, 1.0f);
  }
}

TEST(ShieldClock, GoingUpAgainStartsAFreshCount) {
  ShieldClock clock;
  float held = 0.0f;
  ReadingsUntilDrop(clock, 0.1f, held);
  clock.Restart();
  EXPECT_EQ(clock.shown, 10);
  EXPECT_FALSE(clock.Tick(0.1f));
  EXPECT_EQ(clock.shown, 9);
}

}  // namespace
}  // namespace mt
