// What the trucks throw up and leave behind: plumes fed by speed only on the ground, smoke only
// while the nitro burns, skid marks only where a tyre slides, and the device tier's switches.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/locations/LocationStyle.h"
#include "content/locations/SkidMarks.h"
#include "content/locations/TruckEffects.h"
#include "content/locations/TruckTrails.h"
#include "platform/vehicle/Vehicle.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/physics_test_objects.h"
#include "tests/support/vehicle_test_track.h"

namespace mt::content {
namespace {

// Checks the truck effects in two ways: emission rates and spray colours are asked for by direct
// calls, while skid marks come from a truck driven over flat ground in a fixture. The switches
// live in the global VehicleSettings, so TearDown puts the defaults back after each test;
// otherwise a switch set in one would leak into the next.
struct Effects : ::testing::Test {
  void TearDown() override { engine::VehicleSettings::Get() = engine::VehicleSettings{}; }
};

TEST_F(Effects, APlumeIsFedBySpeedOnlyWhileTheWheelsRoll) {
  TruckTrails wheels;
  wheels.perMetre = 0.5f;
  wheels.minSpeedKmh = 10.0f;
  struct Case {
    const char* what;
    float kmh;
    bool grounded, wheelSwitch, follows;
    float rate;
  };
  // A rolling wheel gives perMetre times the speed in m/s: 72 km/h is 20 m/s, so 0.5 per metre
  // makes 10 a second. The 9 km/h case falls below minSpeedKmh and gives nothing.
  const Case cases[] = {
      {"standing on the grid", 0.0f, true, true, true, 0.0f},
      {"creeping", 9.0f, true, true, true, 0.0f},
      {"at 72 km/h", 72.0f, true, true, true, 0.5f * 20.0f},
      {"at 36 km/h", 36.0f, true, true, true, 0.5f * 10.0f},
      {"in the air", 72.0f, false, true, true, 0.0f},
      {"wheel particles switched off", 72.0f, true, false, true, 0.0f},
      {"the desert's dust ignores that switch", 72.0f, true, false, false, 0.5f * 20.0f},
  };
  for (const Case& c : cases) {
    // Both the switch and followsWheelSwitch are set for every case, because they keep their
    // values from the case before.
    engine::VehicleSettings::Get().wheelParticles = c.wheelSwitch;
    wheels.followsWheelSwitch = c.follows;
    EXPECT_FLOAT_EQ(wheels.RateFor(c.kmh, c.grounded, 1.0f), c.rate) << c.what;
  }
}

TEST_F(Effects, NitroSmokeComesOnlyWhileTheNitroBurns) {
  TruckTrails smoke;
  smoke.source = TruckTrails::Source::Exhaust;
  smoke.perMetre = 40.0f;
  EXPECT_EQ(smoke.RateFor(80.0f, true, 1.0f), 0.0f);
  // For the exhaust the speed does not multiply the rate: 40 comes back as it is, both at 80 km/h
  // and standing still.
  EXPECT_EQ(smoke.RateFor(80.0f, true, 2.5f), 40.0f);
  EXPECT_EQ(smoke.RateFor(0.0f, false, 2.5f), 40.0f) << "in the air too";
}

TEST_F(Effects, TheSprayTakesTheColourOfTheGround) {
  LocationStyle snow, grass, sand;
  snow.groundKind = "snow";
  grass.groundKind = "grass";
  sand.groundKind = "sand";
  sand.groundLight = {0.9f, 0.8f, 0.5f, 1.0f};
  EXPECT_GT(WheelSprayColour(snow).b, 0.9f);
  EXPECT_LT(WheelSprayColour(grass).g, 0.4f) << "mud, not grass";
  EXPECT_NEAR(WheelSprayColour(sand).r, 0.81f, 1e-4f);
}

/// A truck on flat ground with skid marks watching it, driven by `drive` for `seconds`.
std::size_t QuadsLaid(bool skidSwitch, bool slide) {
  // Set before the fixture exists, so the switch holds from the first frame.
  engine::VehicleSettings::Get().skidMarks = skidSwitch;
  test::EngineFixture fixture;
  engine::CarController* truck = nullptr;
  SkidMarks* marks = nullptr;
  fixture.Load([&](engine::Scene& s) {
    test::AddFlatGround(s, 800.0f);
    truck = &test::AddTruck(s, "Truck", {0, 0, 0});
    marks = &s.CreateObject("SkidMarks").AddComponent<SkidMarks>();
    marks->material = engine::Material::Make("marks");
  });
  // The run-up gives the truck speed, without which the handbrake turn would have nothing to slide
  // with.
  truck->input.throttle = 1.0f;
  fixture.RunFor(5.0);
  // The whole input is replaced, so fields not named here return to their defaults and the full
  // throttle does not linger.
  truck->input = slide ? engine::DriveInput{.steer = 1.0f, .handbrake = true} : engine::DriveInput{.throttle = 0.4f};
  fixture.RunFor(2.0);
  EXPECT_EQ(marks->mesh().positions.size(), SkidMarks::kMaxQuads * 4) << "a fixed mesh";
  // laid() may count past what the mesh can hold, so it is capped before being turned into six
  // indices per quad.
  EXPECT_EQ(marks->mesh().indices.size(), std::min(marks->laid(), SkidMarks::kMaxQuads) * 6)
      << "only the quads laid are drawn";
  return marks->laid();
}

TEST_F(Effects, SkidMarksAreLaidWhereTheTyresSlideAndOnlyWhenSwitchedOn) {
  EXPECT_GT(QuadsLaid(true, true), 4u) << "a handbrake turn at speed";
  EXPECT_EQ(QuadsLaid(true, false), 0u) << "driving straight on";
  EXPECT_EQ(QuadsLaid(false, true), 0u) << "the device tier switched them off";
}

}  // namespace
}  // namespace mt::content
