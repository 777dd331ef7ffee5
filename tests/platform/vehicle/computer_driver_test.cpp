// The computer driver: laps a closed route passing every waypoint in order, also over a jump;
// stops at the end of an open route; backs out when stuck; hands the truck back when off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/vehicle/Vehicle.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/physics_test_objects.h"
#include "tests/support/vehicle_test_track.h"

namespace mt::test {
namespace {

using namespace engine;

/// What one lap of a computer-driven truck looked like.
struct LapRecord {
  bool lapped = false;
  double seconds = 0.0;
  int waypoints = 0;
  bool inOrder = true;
  float farthestOffRoute = 0.0f;  // m from the nearest waypoint-to-waypoint segment
  float highest = 0.0f;           // of the truck's origin
  double longestStill = 0.0;      // s below 1 m/s after the start
};

// Measures in the ground plane alone, so height gained on a jump does not count as leaving the
// road. The index wraps, so the route is taken as closed, with a last segment from the final
// waypoint back to the first. Two equal neighbouring waypoints would divide zero by zero, and an
// empty route returns the starting 1e9.
float DistanceToRoute(const glm::vec3& p, const std::vector<glm::vec3>& route) {
  float best = 1e9f;
  for (std::size_t i = 0; i < route.size(); ++i) {
    const glm::vec2 a(route[i].x, route[i].z), b(route[(i + 1) % route.size()].x, route[(i + 1) % route.size()].z);
    const glm::vec2 q(p.x, p.z), ab = b - a;
    // The projection of q onto the segment, held to its ends. With a = (0, 0), b = (0, 40) and q =
    // (3, 50), t is 2000 / 1600 = 1.25, clamped to 1, so the distance is taken to b and comes to
    // about 10.4.
    const float t = std::clamp(glm::dot(q - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    best = std::min(best, glm::length(q - (a + t * ab)));
  }
  return best;
}

// Steps the engine one frame at a time and samples the truck after each step, since the record
// needs maxima and the order of waypoints, not just the final state. It gives up after 9000
// frames, 150 s of game time, and the caller then sees lapped as false.
LapRecord DriveOneLap(const TrackPlan& plan) {
  const Track track = MakeTrack(plan);
  EngineFixture fixture;
  AIDriver* driver = nullptr;
  CarController* car = nullptr;
  fixture.Load([&](Scene& s) {
    BuildTrack(s, track);
    car = &AddTruck(s, "Truck", track.start);
    driver = &AddComputerDriver(*car, BuildRoute(s, track.route));
  });
  LapRecord lap;
  lap.waypoints = static_cast<int>(track.route.size());
  // Taken before the first frame, so that the first change of waypoint is already checked for
  // order.
  int heading = driver->currentWaypoint;
  double still = 0.0;
  for (int frame = 0; frame < 150 * 60 && driver->laps() < 1; ++frame) {
    fixture.RunFrames(1);
    if (driver->currentWaypoint != heading) {
      // The remainder lets the last waypoint be followed by the first: with 12 waypoints, 11 must
      // give way to 0. Once false, the flag stays false for the rest of the lap.
      lap.inOrder = lap.inOrder && driver->currentWaypoint == (heading + 1) % lap.waypoints;
      heading = driver->currentWaypoint;
    }
    const glm::vec3 p = car->transform().position();
    lap.farthestOffRoute = std::max(lap.farthestOffRoute, DistanceToRoute(p, track.route));
    lap.highest = std::max(lap.highest, p.y);
    // The frames up to 120 give the truck two seconds to pull away. After that one frame at 3.6
    // km/h or more sets the count back to zero, so this is one unbroken standstill and not a sum
    // of several.
    still = frame > 120 && car->speed() < 3.6f ? still + 1.0 / 60.0 : 0.0;
    lap.longestStill = std::max(lap.longestStill, still);
    lap.seconds = (frame + 1) / 60.0;
  }
  // The loop also ends on the time limit, so the result is asked of the driver. Comparing the
  // waypoints passed with the route's size rules out a lap counted with some of them skipped.
  lap.lapped = driver->laps() == 1 && driver->waypointsPassed() == lap.waypoints;
  return lap;
}

TEST(VehicleComputerDriver, LapsAClosedRouteOnFlatGround) {
  const LapRecord lap = DriveOneLap(TrackPlan{});
  const float length = MakeTrack(TrackPlan{}).length;
  EXPECT_TRUE(lap.lapped) << "after " << lap.seconds << " s";
  EXPECT_TRUE(lap.inOrder);
  // Length over 10 is the time at 10 m/s, which is 36 km/h: a 600 m route would have to be done in
  // under 60 s.
  EXPECT_LT(lap.seconds, length / 10.0f) << "averaging under 36 km/h";
  EXPECT_LT(lap.farthestOffRoute, 5.0f) << "the road is 16 m wide";
  EXPECT_EQ(lap.longestStill, 0.0) << "it never stalled";
  EXPECT_LT(lap.highest, 0.5f);
}

TEST(VehicleComputerDriver, LapsARouteWithAJumpRamp) {
  TrackPlan plan;
  plan.ramp = true;
  const LapRecord lap = DriveOneLap(plan);
  EXPECT_TRUE(lap.lapped) << "after " << lap.seconds << " s";
  EXPECT_TRUE(lap.inOrder);
  EXPECT_GT(lap.highest, 1.5f) << "it went over the ramp";
  EXPECT_LT(lap.farthestOffRoute, 5.0f);
  EXPECT_EQ(lap.longestStill, 0.0);
}

TEST(VehicleComputerDriver, StopsAtTheEndOfAnOpenRoute) {
  EngineFixture fixture;
  AIDriver* driver = nullptr;
  CarController* car = nullptr;
  fixture.Load([&](Scene& s) {
    AddFlatGround(s, 600.0f);
    car = &AddTruck(s, "Truck", {0, 0, 0});
    // The false makes the route open, so the driver has to finish at the fourth waypoint instead
    // of heading back to the first.
    driver = &AddComputerDriver(*car, BuildRoute(s, {{0, 0, 30}, {10, 0, 70}, {10, 0, 110}, {0, 0, 150}}, false));
  });
  fixture.RunFor(40.0);
  EXPECT_TRUE(driver->finished());
  EXPECT_EQ(driver->waypointsPassed(), 4);
  EXPECT_EQ(driver->laps(), 0);
  EXPECT_LT(car->speed(), 1.0f);
  // Low speed alone would also fit a truck stuck on the way; the position shows that it stopped
  // near the last waypoint.
  EXPECT_LT(glm::length(car->transform().position() - glm::vec3(0, 0, 150)), 15.0f);
}

TEST(VehicleComputerDriver, BacksOutWhenStuckAgainstAWall) {
  EngineFixture fixture;
  AIDriver* driver = nullptr;
  CarController* car = nullptr;
  fixture.Load([&](Scene& s) {
    AddFlatGround(s, 600.0f);
    // Nose to a wall, with the route running off to the right along it.
    AddBox(s, "Wall", {0, 2, 4}, {12, 4, 1});
    car = &AddTruck(s, "Truck", {0, 0, 0});
    // The truck faces +Z and the first waypoint lies at +X, a right angle to its right, so driving
    // forward at first only presses it to the wall.
    driver = &AddComputerDriver(*car, BuildRoute(s, {{20, 0, 0}, {60, 0, 0}, {100, 0, 0}}, false));
  });
  bool backedUp = false;
  for (int frame = 0; frame < 30 * 60 && !driver->finished(); ++frame) {
    fixture.RunFrames(1);
    // Reverse gear alone is not enough; the truck must also really move backwards. The flag is
    // kept because reversing is over long before the route is finished.
    backedUp = backedUp || (car->reversing() && car->forwardSpeed() < -1.0f);
  }
  EXPECT_TRUE(backedUp);
  EXPECT_TRUE(driver->finished()) << "it got away from the wall";
}

TEST(VehicleComputerDriver, SwitchedOffItLeavesNeutralInputAndWritesNoMore) {
  EngineFixture fixture;
  AIDriver* driver = nullptr;
  CarController* car = nullptr;
  const Track track = MakeTrack(TrackPlan{});
  fixture.Load([&](Scene& s) {
    BuildTrack(s, track);
    car = &AddTruck(s, "Truck", track.start);
    driver = &AddComputerDriver(*car, BuildRoute(s, track.route));
  });
  fixture.RunFor(3.0);
  // Shows that the driver was pressing the throttle until now; without this the zero checked below
  // could be a value that was never written.
  ASSERT_GT(car->input.throttle, 0.0f);
  driver->setEnabled(false);
  EXPECT_EQ(car->input.throttle, 0.0f);
  EXPECT_EQ(car->input.steer, 0.0f);
  car->input.steer = 0.25f;  // another driver takes over
  fixture.RunFor(1.0);
  // A second of frames has run since the value was set, so a driver that still wrote its input
  // would have replaced it.
  EXPECT_EQ(car->input.steer, 0.25f);
}

TEST(VehicleComputerDriver, DrivesCarefulInTheDriftPreset) {
  VehicleSettings::Get().handling = HandlingPreset::Drift;
  const LapRecord lap = DriveOneLap(TrackPlan{});
  // The settings are shared by the whole test process, so the preset is put back before the checks
  // and cannot leak into later tests.
  VehicleSettings::Get() = VehicleSettings{};
  EXPECT_TRUE(lap.lapped) << "after " << lap.seconds << " s";
  EXPECT_LT(lap.farthestOffRoute, 5.0f);
}

}  // namespace
}  // namespace mt::test
