// The input state: keys and pad controls through the bindings to actions, presses once per
// press, dead zones, pads coming and going, rumble requests.
#include <gtest/gtest.h>

#include "platform/input/InputState.h"

namespace {

using engine::Action;
using engine::InputState;
using engine::Key;
using engine::PadAxis;
using engine::PadButton;

// Feeds keys, pad controls and rumble requests into the input state and checks the actions that
// come out. Device changes are made between BeginFrame and Resolve, and the answers are read after
// Resolve. InputState::Get() hands out one shared object, so it is reset before and after each
// test; bindings, pads or held keys would otherwise leak into the next one.
class InputStateTest : public ::testing::Test {
 protected:
  void SetUp() override { input.Reset(); }
  void TearDown() override { input.Reset(); }
  // One frame of the front end: this frame's device changes, then resolving.
  template <class Events>
  void Frame(Events events) {
    input.BeginFrame();
    events();
    input.Resolve();
  }
  InputState& input = InputState::Get();
};

TEST_F(InputStateTest, KeyHoldsItsActionAndPressesOnce) {
  Frame([&] { input.SetKey(Key::W, true); });
  EXPECT_TRUE(input.held(Action::Throttle));
  EXPECT_FLOAT_EQ(input.value(Action::Throttle), 1.0f);
  EXPECT_TRUE(input.pressed(Action::Throttle));
  // The count runs on over frames while pressed() speaks for the current frame only, so the later
  // checks still expect 1 here after the press is over.
  EXPECT_EQ(input.pressCount(Action::Throttle), 1u);

  Frame([] {});  // still held: no new press
  EXPECT_TRUE(input.held(Action::Throttle));
  EXPECT_FALSE(input.pressed(Action::Throttle));

  Frame([&] { input.SetKey(Key::Up, true); });  // a second key on an action already held
  EXPECT_EQ(input.pressCount(Action::Throttle), 1u);

  Frame([&] {
    input.SetKey(Key::W, false);
    input.SetKey(Key::Up, false);
  });
  EXPECT_FALSE(input.held(Action::Throttle));
  EXPECT_EQ(input.pressCount(Action::Throttle), 1u);
}

TEST_F(InputStateTest, TapShorterThanAFrameStillPresses) {
  // Both changes arrive before Resolve, when the key is already up again. The press has to be
  // remembered apart from the key's final state, or quick taps would be lost at low frame rates.
  Frame([&] {
    input.SetKey(Key::LeftShift, true);
    input.SetKey(Key::LeftShift, false);
  });
  EXPECT_TRUE(input.pressed(Action::Nitro));
  EXPECT_FALSE(input.held(Action::Nitro));
  EXPECT_EQ(input.pressCount(Action::Nitro), 1u);
}

TEST_F(InputStateTest, SteeringCombinesBothSides) {
  Frame([&] { input.SetKey(Key::A, true); });
  EXPECT_FLOAT_EQ(input.steer(), -1.0f);
  // A is still down from the frame before, so the sides add up to -1 + 1 = 0. Letting go of A then
  // leaves the right side alone at +1.
  Frame([&] { input.SetKey(Key::Right, true); });
  EXPECT_FLOAT_EQ(input.steer(), 0.0f);
  Frame([&] { input.SetKey(Key::A, false); });
  EXPECT_FLOAT_EQ(input.steer(), 1.0f);
}

TEST_F(InputStateTest, StickTravelPastTheDeadZone) {
  input.setDeadZone(0.2f);
  input.ConnectPad(7);
  struct Row {
    float stick;
    float steer;
  };
  // Travel is rescaled beyond the dead zone so it starts from 0 and still reaches 1: a stick at
  // 0.6 gives (0.6 - 0.2) / (1 - 0.2) = 0.5. Exactly on the edge, at -0.2, it is still 0, and the
  // sign is kept.
  for (const Row& r : {Row{0.0f, 0.0f}, Row{0.15f, 0.0f}, Row{-0.2f, 0.0f}, Row{0.6f, 0.5f}, Row{-1.0f, -1.0f},
                       Row{1.0f, 1.0f}}) {
    Frame([&] { input.SetPadAxis(7, PadAxis::LeftX, r.stick); });
    EXPECT_NEAR(input.steer(), r.steer, 1e-5f) << "stick at " << r.stick;
  }
  Frame([&] { input.SetPadAxis(7, PadAxis::RightTrigger, 0.6f); });
  EXPECT_NEAR(input.value(Action::Throttle), 0.5f, 1e-5f);
  EXPECT_TRUE(input.held(Action::Throttle));
  EXPECT_TRUE(input.pressed(Action::Throttle));  // a trigger crossing half travel presses
}

TEST_F(InputStateTest, RebindingChangesWhatAKeyDoes) {
  const auto before = input.settingsVersion();
  input.BindKey(Action::Nitro, Key::W);
  // Only growth matters: a caller can keep the last version it saw and notice that the bindings
  // changed.
  EXPECT_GT(input.settingsVersion(), before);
  Frame([&] { input.SetKey(Key::W, true); });
  EXPECT_TRUE(input.held(Action::Nitro));
  EXPECT_FALSE(input.held(Action::Throttle));

  input.ResetBindings();
  // W is still down from before the reset, so it is let go and pressed again to make a fresh press
  // under the restored bindings.
  Frame([&] {
    input.SetKey(Key::W, false);
    input.SetKey(Key::W, true);
  });
  EXPECT_TRUE(input.held(Action::Throttle));
  EXPECT_FALSE(input.held(Action::Nitro));
}

TEST_F(InputStateTest, PadGoneLetsGoAndPadBackWorks) {
  input.ConnectPad(1);
  Frame([&] {
    input.SetPadButton(1, PadButton::A, true);
    input.SetPadAxis(1, PadAxis::LeftX, -1.0f);
  });
  EXPECT_TRUE(input.held(Action::Nitro));
  EXPECT_FLOAT_EQ(input.steer(), -1.0f);

  // No button-up or centred stick is sent first. Disconnecting has to clear both itself, or nitro
  // and full left would stay on with nothing to release them.
  Frame([&] { input.DisconnectPad(1); });
  EXPECT_FALSE(input.padConnected(1));
  EXPECT_FALSE(input.held(Action::Nitro));
  EXPECT_FLOAT_EQ(input.steer(), 0.0f);
  Frame([&] { input.SetPadButton(1, PadButton::A, true); });  // a gone pad says nothing
  EXPECT_FALSE(input.held(Action::Nitro));

  Frame([&] {
    input.ConnectPad(2);  // plugged in again, under a new id
    input.SetPadAxis(2, PadAxis::LeftX, 1.0f);
  });
  // The old pad must not linger beside the new one, so the count is 1 and not 2.
  EXPECT_EQ(input.padCount(), 1);
  EXPECT_FLOAT_EQ(input.steer(), 1.0f);
}

TEST_F(InputStateTest, ReleaseAllLetsGoOfEverything) {
  input.ConnectPad(3);
  Frame([&] {
    input.SetKey(Key::W, true);
    input.SetPadButton(3, PadButton::B, true);
  });
  // Neither device reports a release here; the held state is dropped from inside, while the pad
  // itself stays connected.
  Frame([&] { input.ReleaseAll(); });
  EXPECT_FALSE(input.held(Action::Throttle));
  EXPECT_FALSE(input.held(Action::Handbrake));
  EXPECT_TRUE(input.padConnected(3));
}

TEST_F(InputStateTest, RumbleKeepsTheStrongestRequestUnlessSwitchedOff) {
  // Strength and length are each kept at their highest: 0.8 comes from the second request and 1.0
  // from the third, though no single request asked for both.
  input.RequestRumble(0.3f, 0.5f);
  input.RequestRumble(0.8f, 0.2f);
  input.RequestRumble(0.1f, 1.0f);
  const auto r = input.TakeRumble();
  ASSERT_TRUE(r);
  EXPECT_FLOAT_EQ(r->strength, 0.8f);
  EXPECT_FLOAT_EQ(r->seconds, 1.0f);
  // Taking the rumble also clears it, so one request is not played twice.
  EXPECT_FALSE(input.TakeRumble());

  input.setRumbleEnabled(false);
  input.RequestRumble(1.0f, 1.0f);
  EXPECT_FALSE(input.TakeRumble());
}

}  // namespace
