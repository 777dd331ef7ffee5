// The player's driver on a real truck: keys and pad axes reach the truck's DriveInput through
// the bindings; gear, nitro, fire and reset presses are handed on once each; the on-screen
// pedals write the touch buttons.
#include <gtest/gtest.h>

#include <functional>

#include "platform/input/InputState.h"
#include "platform/input/PlayerDriver.h"
#include "platform/input/TouchDriveButton.h"
#include "platform/vehicle/Vehicle.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/vehicle_test_track.h"

namespace {

using engine::Action;
using engine::InputState;
using engine::Key;
using engine::PadAxis;

// Plays the front end's part at the top of each frame: this frame's device changes, then resolve.
struct ScriptedInput : engine::FrameHooks {
  // Runs in the next frame only. When it is empty the devices stay as they are, so a key pressed
  // earlier remains held.
  std::function<void(InputState&)> next;
  void PollInput(engine::Engine&) override {
    InputState& s = InputState::Get();
    s.BeginFrame();
    if (next) next(s);
    // Without this the script would run again each frame, and one that lets a key go and presses
    // it again would make a new press every time.
    next = nullptr;
    s.Resolve();
  }
};

class PlayerDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InputState::Get().Reset();
    // The vehicle settings are shared by the whole process and some tests change the gear mode or
    // control type, so a copy is kept here for TearDown to put back.
    settings = engine::VehicleSettings::Get();
    fx.Load([&](engine::Scene& s) {
      car = &mt::test::AddTruck(s, "player", {0, 2, 0});
      driver = &car->gameObject().AddComponent<engine::PlayerDriver>();
    });
  }
  void TearDown() override {
    InputState::Get().Reset();
    engine::VehicleSettings::Get() = settings;
  }
  void Frame(std::function<void(InputState&)> devices = nullptr) {
    hooks.next = std::move(devices);
    // Each call advances the game by one fixed step's worth of time, with the hooks polled inside
    // it.
    fx.engine().RunFrame(fx.time().fixedDeltaTime(), &hooks);
  }

  mt::test::EngineFixture fx;
  ScriptedInput hooks;
  engine::VehicleSettings settings;
  engine::CarController* car = nullptr;
  engine::PlayerDriver* driver = nullptr;
};

TEST_F(PlayerDriverTest, KeysReachTheDriveInputThroughTheBindings) {
  Frame([](InputState& s) {
    s.SetKey(Key::W, true);
    s.SetKey(Key::D, true);
    s.SetKey(Key::Space, true);
  });
  // A single frame has run, so the keys must reach the truck in the same frame in which they were
  // polled.
  EXPECT_FLOAT_EQ(car->input.throttle, 1.0f);
  EXPECT_FLOAT_EQ(car->input.brake, 0.0f);
  EXPECT_FLOAT_EQ(car->input.steer, 1.0f);
  EXPECT_TRUE(car->input.handbrake);

  // Keys stay down until told otherwise, so the first three are let go explicitly before the brake
  // is tried alone.
  Frame([](InputState& s) {
    s.SetKey(Key::W, false);
    s.SetKey(Key::D, false);
    s.SetKey(Key::Space, false);
    s.SetKey(Key::Down, true);
  });
  EXPECT_FLOAT_EQ(car->input.throttle, 0.0f);
  EXPECT_FLOAT_EQ(car->input.brake, 1.0f);
  EXPECT_FLOAT_EQ(car->input.steer, 0.0f);
  EXPECT_FALSE(car->input.handbrake);
}

TEST_F(PlayerDriverTest, PadAxesReachTheDriveInput) {
  InputState::Get().setDeadZone(0.2f);
  Frame([](InputState& s) {
    s.ConnectPad(4);
    s.SetPadAxis(4, PadAxis::RightTrigger, 0.6f);
    s.SetPadAxis(4, PadAxis::LeftX, -1.0f);
  });
  // With the dead zone at 0.2 a trigger at 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, so the truck
  // receives the rescaled value and not the raw one.
  EXPECT_NEAR(car->input.throttle, 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(car->input.steer, -1.0f);
}

TEST_F(PlayerDriverTest, ReboundKeyDoesTheNewJob) {
  InputState::Get().BindKey(Action::Brake, Key::W);
  Frame([](InputState& s) { s.SetKey(Key::W, true); });
  EXPECT_FLOAT_EQ(car->input.brake, 1.0f);
  // W was throttle's key by default; had it stayed there too, one key would work both pedals at
  // once.
  EXPECT_FLOAT_EQ(car->input.throttle, 0.0f);
}

TEST_F(PlayerDriverTest, EachGearPressShiftsOnce) {
  // Automatic shifting is turned off so that only the key presses can change the gear being
  // counted.
  engine::VehicleSettings::Get().automaticGear = false;
  Frame();
  const int start = car->currentGear();
  // E stays down through the next frame as well, yet the gear may rise by one only. Q is checked
  // the same way on the way back to the starting gear.
  Frame([](InputState& s) { s.SetKey(Key::E, true); });
  Frame();
  Frame([](InputState& s) { s.SetKey(Key::E, false); });
  EXPECT_EQ(car->currentGear(), start + 1);
  Frame([](InputState& s) { s.SetKey(Key::Q, true); });
  Frame();
  EXPECT_EQ(car->currentGear(), start);
}

TEST_F(PlayerDriverTest, PressesReachListenersOnceAndNotWhilePaused) {
  int nitro = 0, fire = 0, reset = 0;
  driver->onNitro.push_back([&] { ++nitro; });
  driver->onFire.push_back([&] { ++fire; });
  driver->onReset.push_back([&] { ++reset; });
  Frame([](InputState& s) {
    s.SetKey(Key::LeftShift, true);
    s.SetKey(Key::F, true);
  });
  // Both keys are still down in this second frame. The listeners must not be called again, while
  // nitroHeld() goes on reporting the held key.
  Frame();
  EXPECT_EQ(nitro, 1);
  EXPECT_EQ(fire, 1);
  EXPECT_TRUE(driver->nitroHeld());

  // A time scale of 0 is the pause. Frames still run and poll the devices, so the press of R is
  // seen by the input state but must not reach the listeners.
  fx.time().setTimeScale(0.0f);
  Frame([](InputState& s) {
    s.SetKey(Key::LeftShift, false);
    s.SetKey(Key::R, true);
  });
  EXPECT_EQ(reset, 0);
  fx.time().setTimeScale(1.0f);
  Frame();
  EXPECT_EQ(reset, 0) << "a press made during the pause is dropped with it";
  // R has been down since the pause, so only letting it go and pressing it again counts as a new
  // press.
  Frame([](InputState& s) {
    s.SetKey(Key::R, false);
    s.SetKey(Key::R, true);
  });
  EXPECT_EQ(reset, 1);
}

TEST_F(PlayerDriverTest, OnScreenControlsLeaveThePedalsToTheTouchButtons) {
  engine::VehicleSettings::Get().controlType = engine::ControlType::OnScreen;
  auto& buttons = car->gameObject().AddComponent<engine::MobileButtons>();
  // The chain runs from touch button to its target's field to the car, so the target, the field
  // and the car all have to be set before a pedal does anything.
  buttons.car = car;
  auto& gas = fx.scene().CreateObject("gas").AddComponent<engine::TouchDriveButton>();
  gas.target = &buttons;
  gas.field = engine::TouchDriveButton::Field::Gas;
  auto& left = fx.scene().CreateObject("left").AddComponent<engine::TouchDriveButton>();
  left.target = &buttons;
  left.field = engine::TouchDriveButton::Field::Left;

  gas.SetHeld(true);
  left.SetHeld(true);
  Frame([](InputState& s) { s.SetKey(Key::Down, true); });  // a key the driver now leaves alone
  Frame();
  EXPECT_FLOAT_EQ(buttons.gas, 1.0f);
  EXPECT_FLOAT_EQ(car->input.throttle, 1.0f);
  // The down arrow is still held and would give 1 here if the driver were writing the pedals as
  // well.
  EXPECT_FLOAT_EQ(car->input.brake, 0.0f);
  EXPECT_FLOAT_EQ(car->input.steer, -1.0f);

  // No frame runs before the checks, so switching the object off has to clear the field at once
  // and not at some later update.
  left.gameObject().SetActive(false);  // a pedal switched off mid-press lets go
  EXPECT_FLOAT_EQ(buttons.left, 0.0f);
  EXPECT_FALSE(left.held());
}

}  // namespace
