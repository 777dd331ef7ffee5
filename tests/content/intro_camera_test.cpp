// The intro camera circles the player's truck on the grid from above the trucks round it: at no
// frame of the circle is it inside a truck.
#include <gtest/gtest.h>

#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "platform/core/Scene.h"
#include "platform/scene/Renderers.h"
#include "platform/store/SaveStore.h"
#include "platform/vehicle/CarController.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"
#include "tests/support/FreshRun.h"
#include "tests/support/GameplayFixture.h"

namespace mt::content {
namespace {

/// True when `p` is nearer than the lens's near plane to the box round any visible part of the
/// truck (body, cab, wheels...), in world space.
bool InsideTruck(const engine::CarController& truck, const glm::vec3& p) {
  constexpr float kNearPlane = 0.3f;
  for (const engine::MeshRenderer* part : truck.gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
    if (!part->mesh) continue;
    const glm::mat4 toWorld = part->transform().localToWorld();
    glm::vec3 lo(1e9f), hi(-1e9f);
    const glm::vec3 a = part->mesh->boundsMin(), b = part->mesh->boundsMax();
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec3 local(corner & 1 ? b.x : a.x, corner & 2 ? b.y : a.y, corner & 4 ? b.z : a.z);
      const glm::vec3 w(toWorld * glm::vec4(local, 1.0f));
      lo = glm::min(lo, w), hi = glm::max(hi, w);
    }
    if (glm::all(glm::greaterThan(p, lo - kNearPlane)) && glm::all(glm::lessThan(p, hi + kNearPlane))) return true;
  }
  return false;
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
