// Transforms and bodies stay in step: game code that moves an object is honoured before the
// next physics step, whatever kind of physics the object has.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/EngineFixture.h"
#include "tests/support/physics_test_objects.h"

namespace mt::test {
namespace {

using namespace engine;

// Moves objects from game code and checks that the physics world and the transforms agree
// afterwards. Each table row pairs a function that gives a box its kind of physics with one that
// moves it; the shared test casts a ray at the box, moves it, runs a single frame and casts again.
// Two further tests follow bodies over many frames: a kinematic one whose velocity must come from
// its moves, and a falling one whose transform must follow the simulation.
struct Kind {
  const char* what;
  std::function<void(GameObject&)> makePhysics;  // on a 1 m box object at z = 10, no gravity
  std::function<void(GameObject&, const glm::vec3&)> move;
};

class PhysicsPoses : public ::testing::TestWithParam<Kind> {};

TEST_P(PhysicsPoses, MovedObjectIsWhereCastsFindIt) {
  EngineFixture fixture;
  GameObject* box = nullptr;
  fixture.Load([&](Scene& s) {
    box = &AddBox(s, "Gate", {0, 0, 10}, {2, 2, 1}).gameObject();
    GetParam().makePhysics(*box);
  });
  fixture.RunFrames(2);
  PhysicsWorld& physics = Physics(fixture.scene());
  // Asserted first because the next line dereferences the result of the same cast. The box is 1 m
  // thick, so its near face is at 10 - 0.5 = 9.5 m.
  ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f));
  EXPECT_NEAR(physics.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f)->distance, 9.5f, 0.01f);

  GetParam().move(*box, {0, 0, 30});
  fixture.RunFrames(1);
  const std::optional<RaycastHit> hit = physics.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 29.5f, 0.01f);
  // The ray alone would not show a transform overwritten later in the frame: a dynamic body also
  // writes its pose back, and a stale one would return the box to z = 10.
  EXPECT_NEAR(box->transform().position().z, 30.0f, 1e-4f) << "and the step did not move it back";
}

void NoPhysics(GameObject&) {}
void UnderAParent(GameObject& o) { o.transform().SetParent(&o.scene().CreateObject("GateFrame").transform()); }
// The box keeps its offset of 10 m from the parent, so for a target of z = 30 the parent goes to z
// = 20. The box's own local position is not touched, which makes this row test a move inherited
// from above.
void MoveParent(GameObject& o, const glm::vec3& p) { o.transform().parent()->setPosition(p - glm::vec3(0, 0, 10)); }
void Kinematic(GameObject& o) { o.AddComponent<Rigidbody>().setKinematic(true); }
void Floating(GameObject& o) { o.AddComponent<Rigidbody>().setUseGravity(false); }
void SetPosition(GameObject& o, const glm::vec3& p) { o.transform().setPosition(p); }
// Needs a Rigidbody on the object, since the result of GetComponent is used unchecked; pair it
// only with a set-up function that adds one.
void Teleport(GameObject& o, const glm::vec3& p) { o.GetComponent<Rigidbody>()->Teleport(p, o.transform().rotation()); }

INSTANTIATE_TEST_SUITE_P(PhysicsKinds, PhysicsPoses,
                         ::testing::Values(Kind{"StaticCollider", NoPhysics, SetPosition},
                                           Kind{"StaticColliderWhoseParentMoved", UnderAParent, MoveParent},
                                           Kind{"KinematicBody", Kinematic, SetPosition},
                                           Kind{"DynamicBodyMovedByTransform", Floating, SetPosition},
                                           Kind{"DynamicBodyTeleported", Floating, Teleport}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(PhysicsPoses, KinematicBodyMovedByGameCodeHasTheVelocityOfTheMove) {
  EngineFixture fixture;
  Rigidbody* lift = nullptr;
  fixture.Load([&](Scene& s) {
    lift = &AddBox(s, "Lift", {0, 0, 0}, {2, 0.2f, 2}).gameObject().AddComponent<Rigidbody>();
    lift->setKinematic(true);
  });
  // Lets the body take its starting pose at y = 0, so that the first move in the loop is also a
  // step of 0.05 m.
  fixture.RunFrames(1);
  for (int frame = 1; frame <= 10; ++frame) {
    lift->transform().setPosition({0, 0.05f * static_cast<float>(frame), 0});
    fixture.RunFrames(1);
  }
  // The last frame went from 0.45 m to 0.5 m in 1/60 s, which is 3 m/s.
  EXPECT_NEAR(lift->velocity().y, 0.05f * 60.0f, 0.01f);
}

TEST(PhysicsPoses, DynamicBodyWritesItsPoseEveryStep) {
  EngineFixture fixture;
  Rigidbody* ball = nullptr;
  fixture.Load([&](Scene& s) {
    GameObject& o = s.CreateObject("Ball");
    o.transform().setPosition({0, 20, 0});
    ball = &o.AddComponent<Rigidbody>();
    Collider& c = o.AddComponent<Collider>();
    c.shape = ColliderShape::Sphere;
  });
  // The count of steps must be exact: one step more or less shifts the ball by about 0.16 m, far
  // outside the tolerance.
  fixture.RunFor(1.0);
  // A free fall for one second of 60 steps (semi-implicit Euler): 9.81 * (1 + 2 + ... + 60) / 3600.
  EXPECT_NEAR(ball->transform().position().y, 20.0f - 9.81f * 1830.0f / 3600.0f, 1e-3f);
}

}  // namespace
}  // namespace mt::test
