// The chase camera: it stays out of the solid scenery between it and its truck, above the
// ground, and swings round after a turn instead of jumping behind the truck.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/scene/Renderers.h"
#include "platform/vehicle/Vehicle.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/physics_test_objects.h"
#include "tests/support/vehicle_test_track.h"

namespace mt::test {
namespace {

using namespace engine;

constexpr int kSolidLayer = 3;

struct Chase {
  EngineFixture fixture;
  CarController* truck = nullptr;
  DrivingCamera* rig = nullptr;

  /// A truck at the origin facing +Z with the chase camera behind it; `dress` adds obstacles.
  explicit Chase(const std::function<void(Scene&)>& dress) {
    fixture.Load([&](Scene& s) {
      AddFlatGround(s, 400.0f, kSolidLayer);
      truck = &AddTruck(s, "Truck", {0, 0, 0}, 0.0f);
      dress(s);
      GameObject& cameraRig = s.CreateObject("CameraRig");
      rig = &cameraRig.AddComponent<DrivingCamera>();
      rig->playerCar = &truck->gameObject();
      rig->distance = 9.0f;
      rig->extraDistance = 2.5f;
      rig->height = 4.6f;
      rig->lookHeight = 1.4f;
      rig->obstacles = LayerBit(kSolidLayer);
      s.CreateObject("Lens", &cameraRig.transform()).AddComponent<Camera>();
    });
    fixture.RunFor(1.0);
  }
  glm::vec3 position() const { return rig->transform().position(); }
};

/// True when `p` lies inside the box `centre` +- `half`.
bool Inside(const glm::vec3& p, const glm::vec3& centre, const glm::vec3& half) {
  return glm::all(glm::lessThanEqual(glm::abs(p - centre), half));
}

TEST(ChaseCamera, NeverEndsInsideWhatStandsBehindTheTruck) {
  struct Obstacle {
    const char* what;
    glm::vec3 centre, size;
    bool blocksTheWayBack;  // the camera must stay on the truck's side of it
  };
  const Obstacle cases[] = {
      {"a wall just behind the truck", {0, 3, -6}, {30, 6, 1}, true},
      {"a wall where the camera would be", {0, 3, -11.5f}, {30, 12, 2}, true},
      {"a bank rising behind", {0, 2.5f, -12}, {30, 5, 8}, true},
      {"a low roof over the place", {0, 5.2f, -11}, {30, 1, 6}, false},
  };
  for (const Obstacle& c : cases) {
    SCOPED_TRACE(c.what);
    Chase chase([&](Scene& s) { AddBox(s, "Obstacle", c.centre, c.size, 0.0f, kSolidLayer); });
    const glm::vec3 at = chase.position();
    EXPECT_FALSE(Inside(at, c.centre, c.size * 0.5f)) << at.x << ", " << at.y << ", " << at.z;
    EXPECT_GT(at.y, 0.3f) << "above the ground";
    // The view still has the truck in it: the camera stayed on the truck's side of the obstacle.
    if (c.blocksTheWayBack) {
      EXPECT_GE(at.z, c.centre.z + c.size.z * 0.5f - 0.01f);
    }
  }
}

TEST(ChaseCamera, WithNothingInTheWaySitsHighAndFarBehind) {
  Chase chase([](Scene&) {});
  const glm::vec3 at = chase.position();
  EXPECT_NEAR(at.z, -11.5f, 0.3f);
  EXPECT_NEAR(at.y, 4.6f, 0.3f);
  EXPECT_NEAR(at.x, 0.0f, 0.1f);
}

TEST(ChaseCamera, SwingsRoundAfterATurnInsteadOfJumping) {
  Chase chase([](Scene&) {});
  // Turn the truck a quarter round on the spot: the view must not jump behind it at once.
  chase.truck->transform().setRotation(EulerToQuat({0, 90, 0}));
  chase.fixture.RunFrames(1);
  const glm::vec3 behindNow = -chase.truck->transform().forward();
  const glm::vec3 offset = glm::normalize(glm::vec3(chase.position().x, 0, chase.position().z));
  EXPECT_LT(glm::dot(offset, behindNow), 0.5f) << "one frame later it has only begun to swing";
  chase.fixture.RunFor(3.0);
  const glm::vec3 settled = glm::normalize(glm::vec3(chase.position().x - chase.truck->transform().position().x, 0,
                                                     chase.position().z - chase.truck->transform().position().z));
  EXPECT_GT(glm::dot(settled, -chase.truck->transform().forward()), 0.97f) << "and then it is behind again";
}

}  // namespace
}  // namespace mt::test
