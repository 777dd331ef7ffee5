// Trigger volumes: one enter, stays while inside, one exit -- also when the volume or the truck
// goes away while they overlap.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "platform/vehicle/Vehicle.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/physics_test_objects.h"
#include "tests/support/vehicle_test_track.h"

namespace mt::test {
namespace {

using namespace engine;

/// Runs game code from inside a frame's per-frame hooks, as a game component would.
class DuringUpdate : public Component {
 public:
  std::function<void()> action;
  void Update() override {
    // The action is emptied before it runs, so it happens in one frame only, and an action that
    // sets a new one does not have it wiped afterwards.
    if (auto run = std::exchange(action, nullptr)) run();
  }
};

// The pointers are null until Build has run, so each test calls it first. They are public, like
// RunFor and scene(), because the table's lambdas below reach them from outside the class;
// fixture_ is needed only by the tests themselves, which derive from it.
class PhysicsTriggers : public ::testing::Test {
 public:
  /// Flat ground, a water trigger across the road at z = 30 and a truck at `truckZ` facing +Z.
  void Build(float truckZ) {
    fixture_.Load([&](Scene& s) {
      AddFlatGround(s);
      // Spans z = 27 to 33 and y = 0 to 3, so it stands on the ground and a truck placed at z = 30
      // starts in the middle of it.
      water = &AddBox(s, "Water", {0, 1.5f, 30}, {12, 3, 6}, 0.0f, 3, true);
      waterLog = &water->gameObject().AddComponent<ContactLog>();
      truck = &AddTruck(s, "Truck", {0, 0, truckZ});
      truckLog = &truck->gameObject().AddComponent<ContactLog>();
      gameCode = &s.CreateObject("GameCode").AddComponent<DuringUpdate>();
    });
  }
  void RunFor(double seconds) { fixture_.RunFor(seconds); }
  Scene& scene() { return fixture_.scene(); }

 protected:
  EngineFixture fixture_;

 public:
  Collider* water = nullptr;
  ContactLog* waterLog = nullptr;
  CarController* truck = nullptr;
  ContactLog* truckLog = nullptr;
  DuringUpdate* gameCode = nullptr;
};

TEST_F(PhysicsTriggers, TruckCrossingGetsOneEnterStaysWhileInsideAndOneExit) {
  Build(0.0f);
  truck->input.throttle = 0.5f;
  // Gives up after 1200 frames, 20 seconds at 60 a second, so a truck that gets stuck fails the
  // assertion below instead of looping forever.
  for (int frame = 0; frame < 60 * 20 && truck->transform().position().z < 60.0f; ++frame) {
    fixture_.RunFrames(1);
    const float z = truck->transform().position().z;
    const bool surelyOut = z < 30.0f - 3.0f - 3.5f || z > 30.0f + 3.0f + 3.5f;  // trigger half length + truck half length
    // Looks at the last entry only, since earlier stays are rightful. Outside z = 23.5 to 36.5 the
    // two cannot overlap, so a stay at the end of the log would mean the exit came late or not at
    // all.
    if (surelyOut && !truckLog->entries.empty()) {
      EXPECT_NE(truckLog->entries.back().hook, "trigger stay") << "at z " << z;
    }
  }
  ASSERT_GT(truck->transform().position().z, 60.0f) << "the truck never got across";
  EXPECT_EQ(truckLog->Story(water), "enter exit");
  EXPECT_GT(truckLog->Count("trigger stay"), 10);
  EXPECT_EQ(waterLog->Count("trigger enter"), 1);
  EXPECT_EQ(waterLog->Count("trigger exit"), 1);
  EXPECT_GT(waterLog->Count("trigger stay"), 10);
}

// One way for an overlap to end without the truck driving out. The flag picks whose log is read:
// the one on the object that remains.
struct Leaving {
  const char* what;
  std::function<void(PhysicsTriggers&)> happen;
  bool truckLeaves;  // else the water goes: the truck must hear the exit
};

// Takes the parameter through WithParamInterface because PhysicsTriggers is already a gtest Test;
// TestWithParam would bring in a second Test base.
class PhysicsTriggerLeaving : public PhysicsTriggers, public ::testing::WithParamInterface<Leaving> {};

TEST_P(PhysicsTriggerLeaving, OverlapEndsWithOneExitAtThatFramesSafePoint) {
  Build(30.0f);  // standing in the water
  RunFor(1.0);
  ASSERT_EQ(truckLog->Count("trigger enter"), 1);
  // Handed to the component so that the removal happens in the middle of a frame, among the Update
  // hooks, and not between frames.
  gameCode->action = [this] { GetParam().happen(*this); };
  fixture_.RunFrames(1);
  // Read only the survivor's log: in the destroying rows the other log is a component of the
  // destroyed object, and its pointer must not be used any more.
  const ContactLog& hears = GetParam().truckLeaves ? *waterLog : *truckLog;
  EXPECT_EQ(hears.Count("trigger exit"), 1) << "by the end of the frame it happened in";
  // A further second gives a repeated exit, or an enter from a pair not fully forgotten, time to
  // show up.
  RunFor(1.0);
  EXPECT_EQ(hears.Count("trigger enter"), 1);
  EXPECT_EQ(hears.Count("trigger exit"), 1);
  ASSERT_FALSE(hears.entries.empty());
  EXPECT_EQ(hears.entries.back().hook, "trigger exit") << "nothing may follow the exit";
}

INSTANTIATE_TEST_SUITE_P(
    PhysicsWays, PhysicsTriggerLeaving,
    ::testing::Values(
        Leaving{"WaterDeactivated", [](PhysicsTriggers& t) { t.water->gameObject().SetActive(false); }, false},
        Leaving{"WaterColliderDisabled", [](PhysicsTriggers& t) { t.water->setEnabled(false); }, false},
        Leaving{"WaterDestroyed", [](PhysicsTriggers& t) { t.scene().Destroy(t.water->gameObject()); }, false},
        Leaving{"TruckDeactivated", [](PhysicsTriggers& t) { t.truck->gameObject().SetActive(false); }, true},
        Leaving{"TruckDestroyed", [](PhysicsTriggers& t) { t.scene().Destroy(t.truck->gameObject()); }, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PhysicsTriggers, WaterSwitchedBackOnWhileTruckInsideEntersAgain) {
  Build(30.0f);
  RunFor(1.0);
  // Deactivated and not destroyed, so the pointer stays good for switching it back on. The truck
  // stands still throughout: the second enter has to come from the volume's return, not from a
  // crossing.
  water->gameObject().SetActive(false);
  RunFor(0.5);
  water->gameObject().SetActive(true);
  RunFor(0.5);
  EXPECT_EQ(truckLog->Story(water), "enter exit enter");
}

TEST(PhysicsTriggerOnABody, RidesAlongAndTellsTheTriggerItsBodyAndWhatItPasses) {
  EngineFixture fixture;
  CarController* truck = nullptr;
  Collider *sensor = nullptr, *post = nullptr;
  ContactLog *truckLog = nullptr, *sensorLog = nullptr, *postLog = nullptr;
  fixture.Load([&](Scene& s) {
    AddFlatGround(s);
    post = &AddBox(s, "Post", {3.0f, 1, 30}, {0.4f, 2, 0.4f});  // beside the truck's way, never touched
    postLog = &post->gameObject().AddComponent<ContactLog>();
    truck = &AddTruck(s, "Truck", {0, 0, 0});
    truckLog = &truck->gameObject().AddComponent<ContactLog>();
    GameObject& radar = s.CreateObject("Radar", &truck->transform());
    radar.transform().setLocalPosition({0, 1, 0});
    sensor = &radar.AddComponent<Collider>();
    sensor->shape = ColliderShape::Sphere;
    // The post's near face is 2.8 m to the side, within the 3.5 m radius, so the sphere overlaps
    // it for sqrt(3.5 * 3.5 - 2.8 * 2.8) = 2.1 m before and after, roughly z = 27.7 to 32.3. The
    // drive to z = 50 therefore covers both the enter and the exit.
    sensor->radius = 3.5f;
    sensor->isTrigger = true;
    sensorLog = &radar.AddComponent<ContactLog>();
  });
  truck->input.throttle = 0.5f;
  for (int frame = 0; frame < 60 * 20 && truck->transform().position().z < 50.0f; ++frame) fixture.RunFrames(1);
  EXPECT_EQ(sensorLog->Story(post), "enter exit");
  EXPECT_EQ(truckLog->Story(post), "enter exit") << "the body's object hears its trigger's contacts";
  EXPECT_EQ(postLog->Story(sensor), "enter exit");
  // The post is solid, but the sphere that reaches it is a trigger, so the meeting may show up
  // only through the trigger hooks.
  EXPECT_EQ(postLog->Count("collision enter"), 0);
  for (const ContactLog::Entry& e : sensorLog->entries)
    EXPECT_NE(&e.other->gameObject(), &truck->gameObject()) << "a body's own trigger does not feel the body";
}

}  // namespace
}  // namespace mt::test
