// Collision hooks: one enter per pair of objects however many shapes touch, with contact points
// and normals from the other object towards the one told; stays while touching; one exit.
#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "tests/support/physics_test_objects.h"

namespace mt::test {
namespace {

using namespace engine;

// Drops a sled on two runners onto flat ground, lifts it off again, and reads what a ContactLog on
// each object recorded. Both logs are attached while the scene loads, so they are in place before
// the first touch. The sled's log is checked for the landing with its points, normals and
// velocity, then the ground's log for the same event from the other side. The closing teleport
// supplies the exit that both must hear.
TEST(PhysicsContacts, TwoBoxBodyLandingAndLeavingGivesOneEnterAndOneExitBothSides) {
  EngineFixture fixture;
  Rigidbody* body = nullptr;
  ContactLog *bodyLog = nullptr, *groundLog = nullptr;
  Collider* ground = nullptr;
  fixture.Load([&](Scene& s) {
    ground = &AddFlatGround(s);
    groundLog = &ground->gameObject().AddComponent<ContactLog>();
    GameObject& sled = s.CreateObject("Sled");
    sled.transform().setPosition({0, 1, 0});
    body = &sled.AddComponent<Rigidbody>();
    for (float x : {-1.0f, 1.0f}) {  // two runners: two shapes touching the ground together
      Collider& runner = sled.AddComponent<Collider>();
      runner.size = {0.4f, 0.4f, 3.0f};
      runner.center = {x, 0, 0};
    }
    bodyLog = &sled.AddComponent<ContactLog>();
  });
  fixture.RunFor(2.0);
  EXPECT_EQ(bodyLog->Story(ground), "enter");
  EXPECT_GT(bodyLog->Count("collision stay"), 30);
  const ContactLog::Entry* landing = bodyLog->First("collision enter");
  ASSERT_TRUE(landing);
  EXPECT_EQ(landing->collision.gameObject, &ground->gameObject());
  EXPECT_EQ(landing->collision.rigidbody, nullptr);
  ASSERT_FALSE(landing->collision.contacts.empty());
  for (const ContactPoint& p : landing->collision.contacts) {
    EXPECT_GT(p.normal.y, 0.99f) << "from the ground up towards the sled";
    EXPECT_NEAR(p.point.y, 0.0f, 0.05f);
  }
  // The runners' undersides start at 1 - 0.2 = 0.8 m, so with gravity at 9.81 the sled lands at
  // about sqrt(2 * 9.81 * 0.8) = 4 m/s; the limit of 3 leaves a margin.
  EXPECT_LT(landing->collision.relativeVelocity.y, -3.0f) << "it was falling onto the ground";

  const ContactLog::Entry* felt = groundLog->First("collision enter");
  ASSERT_TRUE(felt);
  EXPECT_EQ(felt->collision.rigidbody, body);
  ASSERT_FALSE(felt->collision.contacts.empty());
  EXPECT_LT(felt->collision.contacts.front().normal.y, -0.99f) << "from the sled down towards the ground";
  EXPECT_EQ(groundLog->Count("collision enter"), 1);

  body->Teleport({0, 5, 0}, body->transform().rotation());
  // Three frames of falling from rest cover about 2 cm, so the sled is still far above the ground
  // and no second enter can follow the exit.
  fixture.RunFrames(3);
  EXPECT_EQ(bodyLog->Story(ground), "enter exit");
  EXPECT_EQ(groundLog->Count("collision exit"), 1);
  EXPECT_TRUE(bodyLog->entries.back().collision.contacts.empty()) << "an exit has no contact points";
}

}  // namespace
}  // namespace mt::test
