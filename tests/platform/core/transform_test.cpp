// Transform maths: axes, hierarchy, Euler angles, look-at.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/core/Scene.h"
#include "tests/support/EngineFixture.h"

namespace {

// Places objects in an otherwise empty scene, sets their pose and compares the resulting positions
// and direction vectors with hand-worked values, which pins down the sign of yaw and which way is
// forward. Vector results go through one helper that allows 1e-4 on each component, because
// rotations leave small rounding errors, and that prints both vectors when they differ. Parent
// links are compared by address or count instead.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, const char* what) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f))) << what << ": (" << a.x << ", " << a.y << ", " << a.z
                                                       << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

TEST(Transform, YawTurnsForwardTowardsRightAndEulerAnglesRoundTrip) {
  mt::test::EngineFixture fx;
  engine::Scene& s = fx.Load([](engine::Scene&) {});
  engine::Transform& t = s.CreateObject("t").transform();
  t.setEulerAngles({0, 90, 0});
  ExpectNear(t.forward(), {1, 0, 0}, "forward after +90 yaw");
  ExpectNear(t.right(), {0, 0, -1}, "right after +90 yaw");
  ExpectNear(t.up(), {0, 1, 0}, "up");

  // Angles are compared number by number, not as rotations, so each set has to be in the form
  // eulerAngles() gives back: 350 here, since -10 would be the same turn but fail.
  const glm::vec3 angles[] = {{10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {80, 190, 300}};
  for (const glm::vec3& a : angles) {
    t.setEulerAngles(a);
    ExpectNear(t.eulerAngles(), a, "euler round trip");
  }
}

TEST(Transform, ChildrenFollowParentsAndReparentingKeepsTheWorldPose) {
  mt::test::EngineFixture fx;
  engine::Scene& s = fx.Load([](engine::Scene&) {});
  engine::GameObject& parent = s.CreateObject("parent");
  engine::GameObject& child = s.CreateObject("child", &parent.transform());
  child.transform().setLocalPosition({0, 0, 2});
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setEulerAngles({0, 90, 0});
  // The parent's yaw turns the local offset (0, 0, 2) into (2, 0, 0); adding the parent's (10, 0,
  // 0) gives 12.
  ExpectNear(child.transform().position(), {12, 0, 0}, "child in world");

  child.transform().SetParent(nullptr);
  ExpectNear(child.transform().position(), {12, 0, 0}, "kept world pose");
  // The child never had a rotation of its own; this one came from the parent and has to survive
  // the unlinking.
  ExpectNear(child.transform().forward(), {1, 0, 0}, "kept world rotation");
  EXPECT_EQ(parent.transform().childCount(), 0u);

  child.transform().SetParent(&parent.transform());
  EXPECT_EQ(parent.transform().Find("child"), &child.transform());
  parent.transform().SetParent(&child.transform());  // would make a loop: refused
  EXPECT_EQ(parent.transform().parent(), nullptr);
}

TEST(Transform, TranslateRotateAndLookAt) {
  mt::test::EngineFixture fx;
  engine::Scene& s = fx.Load([](engine::Scene&) {});
  engine::Transform& t = s.CreateObject("t").transform();
  t.Rotate({0, 90, 0});
  t.Translate({0, 0, 5});  // along its own forward
  ExpectNear(t.position(), {5, 0, 0}, "self translate");
  t.Translate({0, 0, 5}, engine::Space::World);
  ExpectNear(t.position(), {5, 0, 5}, "world translate");
  // LookAt takes a point, not a direction: from (5, 0, 5) to (5, 0, 0) is (0, 0, -5), so forward
  // becomes -z.
  t.LookAt({5, 0, 0});
  ExpectNear(t.forward(), {0, 0, -1}, "look at");
  ExpectNear(t.up(), {0, 1, 0}, "look at keeps up");
}

}  // namespace
