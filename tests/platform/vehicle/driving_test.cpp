// The car controller: engine torque and top speed that really change how the truck goes,
// brakes and reverse, gears, player control, handling presets and surfaces, and resets.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/physics/Physics.h"
#include "platform/vehicle/Vehicle.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/physics_test_objects.h"
#include "tests/support/vehicle_test_track.h"

namespace mt::test {
namespace {

using namespace engine;

/// One truck at the origin facing +Z on flat ground, in an engine of its own.
class FlatGround {
 public:
  // Loads the scene and then lets a second pass, so that measurements start from a truck at rest
  // on its springs and not from one still dropping onto them. The tuning is used when the truck is
  // made; later changes go through the controller's setters.
  explicit FlatGround(const TruckTuning& tuning = {}) {
    fixture_.Load([&](Scene& s) {
      ground = &AddFlatGround(s, 2000.0f);
      car = &AddTruck(s, "Truck", {0, 0, 0}, 0.0f, tuning);
    });
    fixture_.RunFor(1.0);  // settle on the springs
  }
  void Frame() { fixture_.RunFrames(1); }
  void RunFor(double seconds) { fixture_.RunFor(seconds); }
  /// Full throttle until the truck reaches `kmh`; the seconds that took (a big number if never).
  double SecondsTo(float kmh, double limit = 40.0) {
    // Written once and left in place, so the throttle is still held when the function returns and
    // the next call carries on from the speed reached.
    car->input = DriveInput{.throttle = 1.0f};
    for (int frame = 0; frame < limit * 60; ++frame) {
      // Tested before the frame is run, so a truck already at the speed gives 0. The default limit
      // of 40 s allows 2400 frames.
      if (car->speed() >= kmh) return frame / 60.0;
      Frame();
    }
    // Large enough to fail an upper bound, so callers need no separate check for a speed that was
    // never reached.
    return 1e9;
  }
  /// The highest speed in `seconds` of full throttle.
  float TopSpeed(double seconds) {
    car->input = DriveInput{.throttle = 1.0f};
    float top = 0.0f;
    for (int frame = 0; frame < seconds * 60; ++frame) {
      Frame();
      top = std::max(top, car->speed());
    }
    return top;
  }
  /// Holds `kmh` with the throttle alone while steering as asked, for `seconds`.
  void Cruise(float kmh, float steer, double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      // Plain on-off control: the throttle is 0.7 below the wanted speed and 0 at or above it, so
      // the speed hovers around kmh. The input is built anew each frame because the choice depends
      // on the current speed.
      car->input = DriveInput{.throttle = car->speed() < kmh ? 0.7f : 0.0f, .steer = steer};
      Frame();
    }
  }
  glm::vec3 position() const { return car->transform().position(); }

  Collider* ground = nullptr;
  CarController* car = nullptr;

 private:
  EngineFixture fixture_;
};

class VehicleDriving : public ::testing::Test {
 protected:
  // Presets and the gearbox mode live in settings shared by all tests of the process, so they go
  // back to their defaults even when a test stops early at a failed ASSERT.
  void TearDown() override { VehicleSettings::Get() = VehicleSettings{}; }
};

TEST_F(VehicleDriving, MoreTorqueReachesAGivenSpeedSooner) {
  TruckTuning weak, strong;
  weak.engineTorque = 1500.0f;
  strong.engineTorque = 3000.0f;
  FlatGround a(weak), b(strong);
  const double slow = a.SecondsTo(80.0f), quick = b.SecondsTo(80.0f);
  EXPECT_LT(slow, 30.0);
  // A ratio keeps the check independent of the exact times: if the weak truck needs 12 s, the
  // strong one must take under 9 s. The bound on slow above catches a weak truck that never gets
  // there, whose 1e9 would make this line pass too easily.
  EXPECT_LT(quick, 0.75 * slow);
}

TEST_F(VehicleDriving, TopSpeedCapsSpeed) {
  for (float cap : {60.0f, 110.0f}) {
    SCOPED_TRACE(cap);
    TruckTuning t;
    t.maxSpeed = cap;
    FlatGround run(t);
    const float top = run.TopSpeed(30.0);
    // Both sides matter: for a cap of 60 the truck must end between 56 and 61.5 km/h, so an engine
    // too weak to reach the cap fails as well.
    EXPECT_LE(top, cap + 1.5f);
    EXPECT_GE(top, cap - 4.0f);
  }
}

TEST_F(VehicleDriving, NitroBoostOfTorqueAndTopSpeedMakesItFaster) {
  TruckTuning t;
  t.engineTorque = 2000.0f;
  t.maxSpeed = 120.0f;
  FlatGround plain(t), boosted(t);
  // The boost is applied to a truck that already stands in the scene, which shows that torque and
  // top speed take effect while it runs and not just when it is made.
  boosted.car->setEngineTorque(boosted.car->engineTorque() + 1000.0f);
  boosted.car->setMaxSpeed(boosted.car->maxSpeed() + 60.0f);
  EXPECT_LT(boosted.SecondsTo(100.0f), 0.85 * plain.SecondsTo(100.0f));
  // The unboosted cap is 120 km/h, so 130 can be reached only if the raised cap of 180 is really
  // in force. The truck is already at 100 km/h here, left there by SecondsTo.
  EXPECT_GT(boosted.TopSpeed(25.0), 130.0f);
  EXPECT_LE(plain.TopSpeed(5.0), 121.5f);
}

TEST_F(VehicleDriving, NitroInputMultipliesTheEngine) {
  FlatGround plain, burning;
  burning.car->nitroInput = 2.5f;
  EXPECT_LT(burning.SecondsTo(60.0f), 0.7 * plain.SecondsTo(60.0f));
}

TEST_F(VehicleDriving, WithoutControlTheThrottleDoesNothingAndTheTruckBrakesGently) {
  FlatGround run;
  run.car->canControl = false;
  run.car->input.throttle = 1.0f;
  run.RunFor(3.0);
  EXPECT_LT(run.car->speed(), 1.0f);

  run.car->canControl = true;
  // Gets the truck moving first, because the part above started from a standstill and could not
  // show any braking.
  ASSERT_LT(run.SecondsTo(60.0f), 20.0);
  run.car->canControl = false;
  run.RunFor(0.5);
  EXPECT_GT(run.car->speed(), 45.0f) << "gently, not a wall";
  run.RunFor(12.0);
  // Together with the check after half a second this brackets the braking: above 45 km/h at 0.5 s,
  // but nearly stopped at 12.5 s.
  EXPECT_LT(run.car->speed(), 2.0f);
}

TEST_F(VehicleDriving, DisabledControllerIsPassiveAndTheTruckRollsOn) {
  FlatGround run;
  ASSERT_LT(run.SecondsTo(50.0f), 20.0);
  run.car->setEnabled(false);
  // Full throttle is asked for after switching off, so that a controller still reading its input
  // would speed up and fail the next check.
  run.car->input = DriveInput{.throttle = 1.0f};
  const float before = run.car->speed();
  run.RunFor(2.0);
  EXPECT_LT(run.car->speed(), before + 0.5f) << "no engine";
  EXPECT_GT(run.car->speed(), 0.9f * before) << "no brakes";
  EXPECT_TRUE(run.car->grounded()) << "still on its wheels";
}

TEST_F(VehicleDriving, BrakeHeldAtAStandstillReversesAndThrottleGoesForwardAgain) {
  FlatGround run;
  run.car->input = DriveInput{.brake = 1.0f};
  run.RunFor(3.0);
  EXPECT_TRUE(run.car->reversing());
  EXPECT_LT(run.car->forwardSpeed(), -3.0f);
  // The truck starts at the origin facing +Z, so a negative z confirms that it travelled backwards
  // and that the sign of the forward speed is right.
  EXPECT_LT(run.position().z, -3.0f);
  run.car->input = DriveInput{.throttle = 1.0f};
  // The four seconds also cover stopping the backward motion before the truck can pull away
  // forwards.
  run.RunFor(4.0);
  EXPECT_GE(run.car->currentGear(), 1);
  EXPECT_GT(run.car->forwardSpeed(), 3.0f);
}

TEST_F(VehicleDriving, BrakingStopsATruckFasterThanRolling) {
  FlatGround braking, rolling;
  // Both trucks must reach 80 km/h first, so that the speeds two seconds later can be compared.
  ASSERT_LT(braking.SecondsTo(80.0f), 20.0);
  ASSERT_LT(rolling.SecondsTo(80.0f), 20.0);
  braking.car->input = DriveInput{.brake = 1.0f};
  rolling.car->input = DriveInput{};
  braking.RunFor(2.0);
  rolling.RunFor(2.0);
  EXPECT_LT(braking.car->speed(), 15.0f);
  EXPECT_GT(rolling.car->speed(), 50.0f);
}

TEST_F(VehicleDriving, ManualGearboxHoldsAGearUntilTheDriverShifts) {
  // Set before the truck is built; the fixture's TearDown puts the automatic gearbox back.
  VehicleSettings::Get().automaticGear = false;
  FlatGround run;
  const float firstGearTop = run.TopSpeed(10.0);
  EXPECT_EQ(run.car->currentGear(), 1);
  // Ten seconds of full throttle must stay limited by first gear, to about 0.3 of the top speed:
  // with a top speed of 140 the bound is 44 km/h.
  EXPECT_LT(firstGearTop, 0.3f * run.car->maxSpeed() + 2.0f);
  for (int shift = 0; shift < 2; ++shift) {
    // The shift has to be asked for again on each pass, because the controller sets gearUp back to
    // 0 once it has acted on it. One request therefore means one gear, however many frames follow.
    run.car->input = DriveInput{.throttle = 1.0f, .gearUp = 1};
    run.Frame();
    EXPECT_EQ(run.car->input.gearUp, 0) << "the controller consumes a shift";
  }
  EXPECT_EQ(run.car->currentGear(), 3);
  // TopSpeed replaces the input with throttle alone, so the truck stays in third gear and the gain
  // in speed comes from the two shifts.
  EXPECT_GT(run.TopSpeed(10.0), firstGearTop + 20.0f);
}

TEST_F(VehicleDriving, AutomaticGearboxShiftsUpWithSpeed) {
  FlatGround run;
  EXPECT_EQ(run.car->currentGear(), 1);
  run.TopSpeed(20.0);
  EXPECT_EQ(run.car->currentGear(), 5);
}

TEST_F(VehicleDriving, SteeringRightTurnsTowardsRight) {
  FlatGround run;
  run.Cruise(30.0f, 0.5f, 4.0);
  EXPECT_GT(run.position().x, 5.0f);
}

/// The radius a truck circles at 60 km/h on full lock, measured from three points of its path.
float TurnRadius(HandlingPreset preset, float groundFriction) {
  // Set before the truck is made and left in place on return, so each call states its own preset
  // and TearDown clears the last one.
  VehicleSettings::Get().handling = preset;
  FlatGround run;
  run.ground->setMaterial({"surface", groundFriction, 0.0f});
  // An ASSERT needs a function that returns void, so a failure here is recorded and the
  // measurement goes on.
  EXPECT_LT(run.SecondsTo(60.0f), 20.0);
  // Two seconds on full lock let the truck settle into its circle, so that the entry to the bend
  // is not part of the measurement.
  run.Cruise(60.0f, 1.0f, 2.0);
  glm::vec3 points[3];
  for (glm::vec3& p : points) {
    // At 60 km/h, 0.6 s is about 10 m of path, which puts the three points far enough apart to
    // span a clear arc.
    run.Cruise(60.0f, 1.0f, 0.6);
    p = run.position();
  }
  const glm::vec2 a(points[0].x, points[0].z), b(points[1].x, points[1].z), c(points[2].x, points[2].z);
  const glm::vec2 u = b - a, w = c - b;
  const float twiceArea = std::abs(u.x * w.y - u.y * w.x);
  // The circle through three points has radius abc / (4 * area), and with twice the area that is
  // abc / (2 * twiceArea). Sides 3, 4 and 5 give 60 / (2 * 12) = 2.5. Three points in a line have
  // no area, and the radius becomes infinite.
  return glm::length(u) * glm::length(w) * glm::length(c - a) / (2.0f * twiceArea);
}

TEST_F(VehicleDriving, DriftPresetAndSlipperyGroundTurnWiderAtSpeed) {
  // The default friction is passed in explicitly, so the first two runs differ in the preset alone
  // and the first and third in the friction alone.
  const float ordinary = PhysicsMaterial{}.friction;
  const float semiArcade = TurnRadius(HandlingPreset::SemiArcade, ordinary);
  const float drift = TurnRadius(HandlingPreset::Drift, ordinary);
  const float snow = TurnRadius(HandlingPreset::SemiArcade, 0.15f);
  EXPECT_GT(semiArcade, 10.0f);
  EXPECT_LT(semiArcade, 40.0f);
  EXPECT_GT(drift, 1.15f * semiArcade);
  EXPECT_GT(snow, 1.15f * semiArcade);
}

TEST_F(VehicleDriving, WheelStatesShowFourWheelsStandingOnTheGround) {
  FlatGround run;
  const auto& wheels = run.car->wheels();
  ASSERT_EQ(wheels.size(), 4u);
  // Default tuning, the same that FlatGround uses when it is given none, so the hard points below
  // are those of the truck under test.
  const TruckTuning t;
  // Pairs of x and z in the order the controller lists its wheels: front left, front right, rear
  // left, rear right. The y of a corner is therefore a z in the scene, as the second comparison
  // below uses it.
  const glm::vec2 corners[] = {{-t.wheelHardPoint.x, t.wheelHardPoint.z}, {t.wheelHardPoint.x, t.wheelHardPoint.z},
                               {-t.wheelHardPoint.x, -t.wheelHardPoint.z}, {t.wheelHardPoint.x, -t.wheelHardPoint.z}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(wheels[i].grounded);
    EXPECT_NEAR(wheels[i].position.x, corners[i].x, 0.05f);
    EXPECT_NEAR(wheels[i].position.z, corners[i].y, 0.05f);
    EXPECT_NEAR(wheels[i].position.y, t.wheelRadius, 0.1f) << "the wheel's centre is a radius above the ground";
    EXPECT_LT(wheels[i].skid, 0.05f);
  }
}

TEST_F(VehicleDriving, TruckTurnedOverAndPutBackByTeleportDrivesAgain) {
  FlatGround run;
  ASSERT_LT(run.SecondsTo(40.0f), 20.0);
  Rigidbody& body = *run.car->gameObject().GetComponent<Rigidbody>();
  // Half a turn about the Z axis rolls the truck over while it still points along +Z, and the 3 m
  // of height leave room for the roof to clear the ground.
  body.Teleport(run.position() + glm::vec3(0, 3, 0), glm::angleAxis(glm::pi<float>(), glm::vec3(0, 0, 1)));
  body.setVelocity(glm::vec3(0));  // dropped on its roof
  run.car->input = DriveInput{.throttle = 1.0f};
  run.RunFor(3.0);
  // The up vector's y is the cosine of the tilt, so below -0.9 means within about 26 degrees of
  // fully upside down. It is an ASSERT because the recovery below means nothing if the truck had
  // righted itself.
  ASSERT_LT(run.car->transform().up().y, -0.9f) << "it should lie on its roof";
  EXPECT_FALSE(run.car->grounded());

  // The quaternion takes w first, so this is no rotation at all: upright and facing +Z again.
  body.Teleport({0, 0, 100}, glm::quat(1, 0, 0, 0));
  body.setVelocity(glm::vec3(0));
  // With both velocities cleared, the speed and distance checked below must come from the engine.
  // The throttle set while the truck lay on its roof is still held.
  body.setAngularVelocity(glm::vec3(0));
  run.RunFor(5.0);
  EXPECT_GT(run.car->transform().up().y, 0.95f);
  EXPECT_TRUE(run.car->grounded());
  EXPECT_GT(run.car->speed(), 40.0f);
  EXPECT_GT(run.position().z, 120.0f);
}

}  // namespace
}  // namespace mt::test
