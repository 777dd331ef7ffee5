// The intro camera circles the player's truck on the grid from above the trucks round it: at no
// frame of the circle is it inside a truck.
#include <gtest/gtest.h>

#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "platform/core/Scene.h"
#include "platform/store/SaveStore.h"
#include "platform/vehicle/CarController.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"
#include "tests/support/FreshRun.h"
#include "tests/support/GameplayFixture.h"

namespace mt::content {
namespace {

/// True when `p` lies within a box round the truck that holds its body, cab and wheels.
bool InsideTruck(const engine::CarController& truck, const glm::vec3& p) {
  const engine::Transform& t = truck.transform();
  const glm::vec3 local = glm::inverse(t.rotation()) * (p - t.position());
  const glm::vec3 half(truck.tuning.chassisSize.x * 0.5f + 0.6f, 0.0f, truck.tuning.chassisSize.z * 0.5f + 0.6f);
  return std::abs(local.x) < half.x && std::abs(local.z) < half.z && local.y > -0.5f && local.y < 3.6f;
}

TEST(IntroCamera, CirclesThePlayerWithoutEnteringAnyTruck) {
  test::FreshRun run;
  test::GameplayFixture g;
  g.options.level = [](LevelData& l) { l.TotalEnemies = 3; };
  g.fx.store().SetString(keys::kRace, keys::kModeRace);
  g.fx.store().SetInt(keys::kAutoController, 1);
  g.Build();
  ASSERT_TRUE(g.gm->animcam);
  const auto trucks = g.fx.scene().FindObjectsOfType<engine::CarController>();
  ASSERT_GE(trucks.size(), 4u);
  int framesWatched = 0;
  for (int frame = 0; frame < 60 * 14 && g.gm->animcam->activeSelf(); ++frame) {
    g.fx.RunFrames(1);
    const glm::vec3 at = g.gm->animcam->transform().position();
    for (const engine::CarController* truck : trucks)
      ASSERT_FALSE(InsideTruck(*truck, at)) << "frame " << frame << " inside " << truck->gameObject().name();
    ++framesWatched;
  }
  EXPECT_GT(framesWatched, 60 * 8) << "the whole circle was watched";
}

}  // namespace
}  // namespace mt::content
