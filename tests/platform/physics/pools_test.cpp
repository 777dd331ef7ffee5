// Bullet's contact pools are sized for a race, far below Bullet's own default: a crowd bigger
// than a race stays inside them, and a scene with more touching pairs than they hold still
// collides (the rest come from the heap).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <LinearMath/btPoolAllocator.h>

#include "platform/physics/PhysicsWorldImpl.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/physics_test_objects.h"

namespace mt::test {
namespace {

using namespace engine;

int ManifoldsInUse(Scene& scene) {
  return Physics(scene).impl().configuration.getPersistentManifoldPool()->getUsedCount();
}

int ManifoldPoolSize(Scene& scene) {
  return Physics(scene).impl().configuration.getPersistentManifoldPool()->getMaxCount();
}

// Boxes dropped on the ground in rows, `gap` metres apart (0: a heap where each touches its
// neighbours as well as the ground).
std::vector<Collider*> DropBoxes(Scene& scene, int count, float gap) {
  std::vector<Collider*> boxes;
  const int perRow = 20;
  for (int i = 0; i < count; ++i) {
    const glm::vec3 at((i % perRow) * (2.0f + gap) - 20.0f, 1.0f + (i / perRow) * 0.01f, (i / perRow) * (2.0f + gap) - 20.0f);
    boxes.push_back(&AddBox(scene, "Box" + std::to_string(i), at, {2.0f, 1.0f, 2.0f}, 100.0f));
  }
  return boxes;
}

TEST(PhysicsPools, AHeapOfBodiesBiggerThanARaceFieldStaysInsideThePools) {
  EngineFixture fixture;
  Scene& scene = fixture.Load([](Scene& s) {
    AddFlatGround(s);
    DropBoxes(s, 40, 0.0f);  // twenty trucks' bodies and cabs, all touching
  });
  int most = 0;
  for (int i = 0; i < 60; ++i) {
    fixture.RunFor(1.0 / 30.0);
    most = std::max(most, ManifoldsInUse(scene));
  }
  EXPECT_GT(most, 40) << "every box rests on the ground and touches its neighbours";
  EXPECT_LT(most, ManifoldPoolSize(scene));
}

TEST(PhysicsPools, MoreTouchingPairsThanThePoolsHoldStillCollide) {
  EngineFixture fixture;
  std::vector<Collider*> boxes;
  Scene& scene = fixture.Load([&](Scene& s) {
    AddFlatGround(s);
    boxes = DropBoxes(s, PhysicsWorld::Impl::kPoolSize + 60, 1.0f);
  });
  fixture.RunFor(2.0);
  EXPECT_EQ(ManifoldsInUse(scene), ManifoldPoolSize(scene)) << "the pool is full: the rest are on the heap";
  for (const Collider* box : boxes)
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.05f) << box->gameObject().name() << " rests on the ground";
}

}  // namespace
}  // namespace mt::test
