// The driving camera follows its truck; the on-screen buttons drive theirs.
#include <gtest/gtest.h>

#include "platform/scene/Renderers.h"
#include "platform/vehicle/Vehicle.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/physics_test_objects.h"
#include "tests/support/vehicle_test_track.h"

namespace mt::test {
namespace {

using namespace engine;

TEST(VehicleDrivingCamera, SitsBehindAndAboveItsTruckAndLooksAtIt) {
  EngineFixture fixture;
  CarController* truck = nullptr;
  DrivingCamera* rig = nullptr;
  Camera* lens = nullptr;
  fixture.Load([&](Scene& s) {
    AddFlatGround(s);
    // Facing +X puts "behind" at -X, so a distance of 8 and a height of 3 should settle at an
    // offset of (-8, 3, 0).
    truck = &AddTruck(s, "Truck", {0, 0, 0}, 90.0f);  // facing +X
    GameObject& cameraRig = s.CreateObject("CameraRig");
    rig = &cameraRig.AddComponent<DrivingCamera>();
    rig->playerCar = &truck->gameObject();
    rig->distance = 8.0f;
    rig->height = 3.0f;
    lens = &s.CreateObject("Lens", &cameraRig.transform()).AddComponent<Camera>();
  });
  EXPECT_EQ(rig->camera(), lens);
  truck->input.throttle = 0.6f;
  fixture.RunFor(6.0);
  // Assigning a whole new DriveInput also clears the throttle set above; setting the handbrake
  // alone would leave it at 0.6.
  truck->input = DriveInput{.handbrake = true};
  fixture.RunFor(4.0);  // stopped: the camera catches up
  const glm::vec3 offset = rig->transform().position() - truck->transform().position();
  EXPECT_NEAR(offset.x, -8.0f, 0.5f);
  EXPECT_NEAR(offset.y, 3.0f, 0.5f);
  EXPECT_NEAR(offset.z, 0.0f, 0.5f);
  // The negated offset points from the camera to the truck. A dot product above 0.95 allows about
  // 18 degrees between that and the view direction.
  EXPECT_GT(glm::dot(rig->transform().forward(), glm::normalize(-offset)), 0.95f);
}

class VehicleMobileButtons : public ::testing::Test {
 protected:
  // The settings are shared by the whole process, so they are reset here to keep one test's
  // control type or tilt steering out of the next.
  void TearDown() override { VehicleSettings::Get() = VehicleSettings{}; }
  // Called by each test after it has chosen the control type, so the scene loads with that setting
  // in place.
  void Build() {
    fixture_.Load([&](Scene& s) {
      AddFlatGround(s);
      truck = &AddTruck(s, "Truck", {0, 0, 0});
      buttons = &s.CreateObject("Buttons").AddComponent<MobileButtons>();
      buttons->car = truck;
    });
  }
  EngineFixture fixture_;
  CarController* truck = nullptr;
  MobileButtons* buttons = nullptr;
};

TEST_F(VehicleMobileButtons, DriveTheTruckWhenTheControlsAreOnScreen) {
  VehicleSettings::Get().controlType = ControlType::OnScreen;
  Build();
  buttons->gas = 1.0f;
  buttons->right = 1.0f;
  buttons->nitroInput = 2.5f;
  fixture_.RunFrames(1);
  EXPECT_EQ(truck->input.throttle, 1.0f);
  EXPECT_EQ(truck->input.steer, 1.0f);
  EXPECT_EQ(truck->nitroInput, 2.5f);

  // The right button is still held at 1, so a steer of -0.4 shows that tilt replaces the buttons
  // and isn't added to them, which would give 0.6.
  VehicleSettings::Get().useTiltSteering = true;
  buttons->tilt = -0.4f;
  fixture_.RunFrames(1);
  EXPECT_FLOAT_EQ(truck->input.steer, -0.4f);
}

TEST_F(VehicleMobileButtons, LeaveTheInputToTheKeyboardButPassTheNitroOn) {
  VehicleSettings::Get().controlType = ControlType::Keyboard;
  Build();
  buttons->gas = 1.0f;
  buttons->nitroInput = 2.5f;
  // Set before the frame runs: if the buttons wrote their own steering, this would be back at 0
  // afterwards.
  truck->input.steer = 0.3f;  // the keyboard driver's
  fixture_.RunFrames(1);
  EXPECT_EQ(truck->input.throttle, 0.0f);
  EXPECT_EQ(truck->input.steer, 0.3f);
  EXPECT_EQ(truck->nitroInput, 2.5f);
}

}  // namespace
}  // namespace mt::test
