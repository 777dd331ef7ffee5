// Particles close to the lens fade out by their size: a big dust puff cannot cover the view,
// while small rain streaks still show right in front of it.
#include <gtest/gtest.h>

#include "platform/desktop/render/ParticlePass.h"

namespace engine::desktop {
namespace {

TEST(ParticleNearFade, BigPuffsFadeNearTheLensSmallStreaksDoNot) {
  struct Case {
    const char* what;
    float depth, half, shown;
  };
  const Case cases[] = {
      {"at the lens", 0.5f, 0.1f, 0.0f},
      {"a rain streak 3.5 m away", 3.5f, 0.15f, 1.0f},
      {"a dust puff 4 m away", 4.0f, 2.0f, 0.125f},
      {"the same puff 18 m away", 18.0f, 2.0f, 1.0f},
      {"a huge cloud 26 m away", 26.0f, 6.0f, 0.5f},
  };
  for (const Case& c : cases) EXPECT_NEAR(NearFade(c.depth, c.half), c.shown, 1e-4f) << c.what;
}

}  // namespace
}  // namespace engine::desktop
