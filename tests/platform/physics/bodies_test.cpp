// Rigid bodies with the game's semantics: drag, the four kinds of force, freezes, layers,
// compound bodies and swappable surfaces.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/vehicle/Vehicle.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/physics_test_objects.h"
#include "tests/support/vehicle_test_track.h"

namespace mt::test {
namespace {

using namespace engine;

/// A 2 kg box floating free (no gravity, no drag unless a test sets some).
Rigidbody& FloatingBox(Scene& s) {
  // Gravity and angular drag are switched off so that a test sees only the effect it sets up
  // itself. The scene owns the body, so the reference is good only while that scene stays loaded.
  Rigidbody& body = *AddBox(s, "Box", {0, 10, 0}, {1, 1, 1}, 2.0f).gameObject().GetComponent<Rigidbody>();
  body.setUseGravity(false);
  body.setAngularDrag(0.0f);
  return body;
}

TEST(PhysicsBodies, DragTakesItsShareOfTheVelocityEveryStep) {
  EngineFixture fixture;
  Rigidbody* body = nullptr;
  fixture.Load([&](Scene& s) {
    body = &FloatingBox(s);
    body->setDrag(0.6f);
    body->setVelocity({10, 0, 0});
  });
  fixture.RunFrames(30);
  // Drag multiplies the speed by 1 - 0.6 / 60 = 0.99 in each step, so 30 steps leave 10 * 0.99^30,
  // about 7.397. Smooth exponential decay would give about 7.408, which the tolerance of 1e-3
  // tells apart.
  const float expected = 10.0f * std::pow(1.0f - 0.6f / 60.0f, 30.0f);
  EXPECT_NEAR(body->velocity().x, expected, 1e-3f);
  EXPECT_FLOAT_EQ(body->velocity().y, 0.0f) << "drag must not act like gravity or slow a fall by itself";
}

// One row of the table below: a kind of push and the speed it must leave behind.
struct Push {
  ForceMode mode;
  float expectedSpeed;  // after one 1/60 s step, pushing 6 along x on 2 kg
};

class PhysicsForceModes : public ::testing::TestWithParam<Push> {};

TEST_P(PhysicsForceModes, ChangeVelocityAsTheirKindSays) {
  EngineFixture fixture;
  Rigidbody* body = nullptr;
  fixture.Load([&](Scene& s) { body = &FloatingBox(s); });
  // The push is given between frames, so it has to wait for the next step and then be used up; the
  // second frame checks that the speed no longer changes.
  body->AddForce({6, 0, 0}, GetParam().mode);
  fixture.RunFrames(1);
  EXPECT_NEAR(body->velocity().x, GetParam().expectedSpeed, 1e-4f);
  fixture.RunFrames(1);
  EXPECT_NEAR(body->velocity().x, GetParam().expectedSpeed, 1e-4f) << "a push lasts one step";
}

// Force is divided by the mass and spread over the step: 6 / 2 / 60 = 0.05. Acceleration leaves
// the mass out and gives 0.1. Impulse divides by the mass but not by time, giving 3, and
// VelocityChange is added as it is, giving 6.
INSTANTIATE_TEST_SUITE_P(PhysicsModes, PhysicsForceModes,
                         ::testing::Values(Push{ForceMode::Force, 6.0f / 2.0f / 60.0f},
                                           Push{ForceMode::Acceleration, 6.0f / 60.0f},
                                           Push{ForceMode::Impulse, 3.0f},
                                           Push{ForceMode::VelocityChange, 6.0f}));

TEST(PhysicsBodies, PositionFreezeHoldsATruckUnderGravityAndEngineUntilLifted) {
  EngineFixture fixture;
  CarController* truck = nullptr;
  fixture.Load([&](Scene& s) {
    AddFlatGround(s);
    truck = &AddTruck(s, "Truck", {0, 2, 0});  // in the air: gravity pulls
  });
  Rigidbody& body = *truck->gameObject().GetComponent<Rigidbody>();
  body.setConstraints(kFreezePosition);
  truck->input.throttle = 1.0f;
  const glm::vec3 held = truck->transform().position();
  fixture.RunFor(3.0);
  // Compared exactly, without a tolerance: a frozen truck must not drift at all. Its velocity must
  // stay zero too, since speed gathered during the freeze would be let loose when it is lifted.
  EXPECT_EQ(truck->transform().position(), held);
  EXPECT_EQ(body.velocity(), glm::vec3(0.0f));

  // The throttle is still at 1 from before, so once freed the truck falls, lands and drives off
  // along +z with no further input.
  body.setConstraints(kFreezeNone);
  fixture.RunFor(3.0);
  EXPECT_LT(truck->transform().position().y, 0.5f) << "it fell to the ground";
  EXPECT_GT(truck->transform().position().z, 10.0f) << "and drove off";
}

TEST(PhysicsBodies, IgnoredLayersPassThroughEachOther) {
  EngineFixture fixture;
  Rigidbody *ghost = nullptr, *solid = nullptr;
  fixture.Load([&](Scene& s) {
    // Only the pair 6 and 0 is switched off. The box on layer 7 still meets the ground and serves
    // as the comparison, and the later query asks for the pair the other way round because the
    // order must not matter.
    Physics(s).IgnoreLayerCollision(6, 0);
    AddFlatGround(s, 100.0f, 0);
    ghost = AddBox(s, "Ghost", {-3, 1, 0}, {1, 1, 1}, 1.0f, 6).gameObject().GetComponent<Rigidbody>();
    solid = AddBox(s, "Solid", {3, 1, 0}, {1, 1, 1}, 1.0f, 7).gameObject().GetComponent<Rigidbody>();
  });
  fixture.RunFor(2.0);
  EXPECT_LT(ghost->transform().position().y, -5.0f);
  // A 1 m box at rest has its centre half a metre above the ground.
  EXPECT_NEAR(solid->transform().position().y, 0.5f, 0.05f);
  EXPECT_TRUE(Physics(fixture.scene()).GetIgnoreLayerCollision(0, 6));

  // The two are already touching, so the change has to reach an existing contact and not just
  // pairs that meet later.
  Physics(fixture.scene()).IgnoreLayerCollision(7, 0);  // lifted while resting on the ground
  fixture.RunFor(1.0);
  EXPECT_LT(solid->transform().position().y, -1.0f);
}

TEST(PhysicsBodies, CollidersOnChildObjectsMoveAsOneBody) {
  EngineFixture fixture;
  Rigidbody* body = nullptr;
  Collider* tail = nullptr;
  fixture.Load([&](Scene& s) {
    AddFlatGround(s);
    GameObject& root = s.CreateObject("Plank");
    root.transform().setPosition({0, 3, 0});
    // Only the root gets a rigid body. The child has a collider and no body of its own, so its box
    // has to become part of the root's body.
    body = &root.AddComponent<Rigidbody>();
    root.AddComponent<Collider>().size = {1, 0.4f, 1};
    GameObject& child = s.CreateObject("Tail", &root.transform());
    child.transform().setLocalPosition({0, 0, 3});
    tail = &child.AddComponent<Collider>();
    tail->size = {1, 0.4f, 1};
  });
  fixture.RunFor(3.0);
  // Resting flat on both boxes: had the tail been left out, the plank would lie on one box only
  // and the tail would hang in the ground or the air.
  EXPECT_NEAR(body->transform().position().y, 0.2f, 0.05f);
  // Both boxes are 0.4 high, so lying flat puts their centres at 0.2.
  EXPECT_NEAR(tail->transform().position().y, 0.2f, 0.05f);
  // At z = 3 the ray comes down on the tail, well clear of the root's box. The hit must name the
  // child's own collider and object, not the root that carries the body.
  const std::optional<RaycastHit> hit = Physics(fixture.scene()).Raycast({0, 5, 3}, {0, -1, 0}, 10.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, tail);
  EXPECT_EQ(hit->gameObject->name(), "Tail");
}

/// How far a box pushed at 8 m/s slides on ground of `groundFriction`.
float SlideDistance(float groundFriction) {
  // Each call builds its own world, so the two runs share no state and differ only in the friction
  // passed in.
  EngineFixture fixture;
  Collider* ground = nullptr;
  Rigidbody* box = nullptr;
  fixture.Load([&](Scene& s) {
    ground = &AddFlatGround(s);
    box = AddBox(s, "Crate", {0, 0.5f, 0}, {1, 1, 1}, 10.0f).gameObject().GetComponent<Rigidbody>();
  });
  fixture.RunFor(0.5);
  // The box has been resting on the ground for half a second by now, so the new surface must take
  // effect on ground already in use, not only when a collider is created.
  ground->setMaterial({"surface", groundFriction, 0.0f});
  box->setVelocity({0, 0, 8});
  fixture.RunFor(3.0);
  return box->transform().position().z;
}

TEST(PhysicsBodies, SwappingTheGroundMaterialChangesHowFarThingsSlide) {
  const float rough = SlideDistance(0.9f);
  const float icy = SlideDistance(0.05f);
  // With no friction at all, 8 m/s for 3 s would carry the crate 24 m. The rough surface has to
  // stop it within a third of that, and the icy one must let it go more than twice as far as the
  // rough one.
  EXPECT_LT(rough, 8.0f);
  EXPECT_GT(icy, 2.0f * rough);
}

}  // namespace
}  // namespace mt::test
