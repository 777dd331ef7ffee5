// Same seed and the same inputs give the very same race, in two engines side by side.
#include <gtest/gtest.h>

#include <vector>

#include "platform/vehicle/Vehicle.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/vehicle_test_track.h"

namespace mt::test {
namespace {

using namespace engine;

/// Four computer-driven trucks on the jump course.
class Race {
 public:
  // Builds the whole race inside one engine's load call. The four drivers share one route, and the
  // pointers kept in trucks_ belong to the scene in fixture_, so they are good for as long as the
  // Race is.
  Race() {
    TrackPlan plan;
    plan.ramp = true;
    const Track track = MakeTrack(plan);
    fixture_.Load([&](Scene& s) {
      BuildTrack(s, track);
      WaypointContainer& route = BuildRoute(s, track.route);
      for (int i = 0; i < 4; ++i) {
        // Two columns and two rows: trucks 0 and 1 stand at x -2.5 and 2.5 on the start line,
        // trucks 2 and 3 at the same x 8 m behind. The integer division i / 2 gives the row.
        const glm::vec3 slot = track.start + glm::vec3((i % 2) * 5.0f - 2.5f, 0, -8.0f * (i / 2));
        trucks_.push_back(&AddTruck(s, "Truck" + std::to_string(i), slot));
        AddComputerDriver(*trucks_.back(), route);
      }
    });
  }
  void Frame() { fixture_.RunFrames(1); }
  std::vector<glm::vec3> Positions() const {
    std::vector<glm::vec3> p;
    for (const CarController* t : trucks_) p.push_back(t->transform().position());
    return p;
  }
  std::vector<glm::quat> Rotations() const {
    std::vector<glm::quat> r;
    for (const CarController* t : trucks_) r.push_back(t->transform().rotation());
    return r;
  }

 private:
  EngineFixture fixture_;
  std::vector<CarController*> trucks_;
};

TEST(VehicleDeterminism, SameInputsGiveIdenticalPositionsAfterAMinuteInTwoEngines) {
  Race first, second;
  const std::vector<glm::vec3> start = first.Positions();
  // The engines take turns frame by frame, so state leaking from one into the other would show up
  // as a difference.
  for (int frame = 0; frame < 60 * 60; ++frame) {
    first.Frame();
    second.Frame();
  }
  // Exact comparison on purpose: a tolerance would hide a small drift that grows with time.
  EXPECT_EQ(first.Positions(), second.Positions());
  EXPECT_EQ(first.Rotations(), second.Rotations());
  // Trucks that never moved would also be identical, so each must have got more than 50 m from its
  // start.
  for (std::size_t i = 0; i < start.size(); ++i) EXPECT_GT(glm::length(first.Positions()[i] - start[i]), 50.0f);
}

}  // namespace
}  // namespace mt::test
