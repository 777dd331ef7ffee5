// SDL events into the game: keys and mouse through the event translation, and game pads
// through SDL's own game-controller layer (a virtual pad plugged in, used, pulled out and
// plugged in again mid-game).
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/desktop/input/SdlEvents.h"
#include "platform/desktop/input/SdlPads.h"
#include "platform/input/InputState.h"

namespace {

using engine::Action;
using engine::InputState;
using engine::desktop::EventContext;
using engine::desktop::FrameEvents;
using engine::desktop::PointerEvent;
using engine::desktop::TranslateEvent;

// Feeds hand-made SDL events and a virtual pad into the input state and reads back the game's
// actions. Keyboard, text and pointer events pass through the translation, which either updates
// the input state or fills a record for the front end. Pad events pass through a pad object that
// opens and drops devices. A frame has a fixed order: begin, events, then resolve, after which the
// actions can be read.
SDL_Event Key(Uint32 type, SDL_Scancode code, Uint16 mod = 0, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}

class SdlEvents : public ::testing::Test {
 protected:
  // The input state is one shared object, so it is cleared before and after each test.
  void SetUp() override { input.Reset(); }
  void TearDown() override { input.Reset(); }
  // The record is not emptied between calls, so it gathers everything sent during a test.
  void Send(const SDL_Event& e) { TranslateEvent(e, context, input, out); }
  InputState& input = InputState::Get();
  EventContext context;
  FrameEvents out;
};

TEST_F(SdlEvents, KeysDriveUnlessATextFieldIsBeingEdited) {
  input.BeginFrame();
  Send(Key(SDL_KEYDOWN, SDL_SCANCODE_W));
  input.Resolve();
  EXPECT_TRUE(input.held(Action::Throttle));

  // W is still down from the frame before, which makes its release during editing a real test:
  // ignoring it would leave the throttle stuck.
  context.editingText = true;
  input.BeginFrame();
  Send(Key(SDL_KEYDOWN, SDL_SCANCODE_A));
  Send(Key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE));
  Send(Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN));
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof text.text.text, "a");
  Send(text);
  Send(Key(SDL_KEYUP, SDL_SCANCODE_W));  // letting go always counts
  input.Resolve();
  EXPECT_FALSE(input.held(Action::SteerLeft));
  EXPECT_FALSE(input.held(Action::Throttle));
  // A alone makes no edit, as its letter arrives as a text event, and Return sets the submit flag
  // instead. That leaves two.
  ASSERT_EQ(out.edits.size(), 2u);
  EXPECT_EQ(out.edits[0].typed, "");  // the backspace, then the text
  EXPECT_EQ(out.edits[1].typed, "a");
  EXPECT_TRUE(out.submitText);
}

TEST_F(SdlEvents, FrontEndKeysAreNotGameKeys) {
  Send(Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LALT));
  Send(Key(SDL_KEYDOWN, SDL_SCANCODE_F12));
  Send(Key(SDL_KEYDOWN, SDL_SCANCODE_F12, 0, 1));  // a held key's repeats are not more shots
  input.Resolve();
  EXPECT_TRUE(out.toggleFullscreen);
  EXPECT_TRUE(out.screenshot);
  EXPECT_FALSE(input.held(Action::MenuSubmit));
}

TEST_F(SdlEvents, PointersArriveInFramebufferPixels) {
  context.drawablePixels = {2560, 1440};  // a HiDPI window of 1280 x 720 points
  context.windowSize = {1280, 720};
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_LEFT;
  click.button.x = 100;
  // Mouse positions are in window points and are scaled by 2560 / 1280 = 2, so (100, 50) becomes
  // (200, 100).
  click.button.y = 50;
  Send(click);
  SDL_Event fromTouch = click;
  fromTouch.button.which = SDL_TOUCH_MOUSEID;  // SDL's mouse copy of a finger: the finger counts
  Send(fromTouch);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 3;
  // SDL gives fingers as fractions of the window, so 0.5 of 2560 is 1280 and 0.25 of 1440 is 360.
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  Send(finger);
  ASSERT_EQ(out.pointers.size(), 2u);
  EXPECT_EQ(out.pointers[0].id, PointerEvent::kMouse);
  EXPECT_EQ(out.pointers[0].pixel, glm::vec2(200, 100));
  EXPECT_EQ(out.pointers[1].id, 3);
  EXPECT_EQ(out.pointers[1].pixel, glm::vec2(1280, 360));
}

class SdlPadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    input.Reset();
    pads = std::make_unique<engine::desktop::SdlPads>();
    // Checked after the pads object is made, since that is what starts the controller support. A
    // skip here leaves out the test body, but TearDown still runs.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) GTEST_SKIP() << "no game-controller support: " << SDL_GetError();
  }
  void TearDown() override {
    // Runs backwards because detaching a device shifts the indexes of those after it.
    for (int index = SDL_NumJoysticks() - 1; index >= 0; --index)
      if (SDL_JoystickIsVirtual(index)) SDL_JoystickDetachVirtual(index);
    // Lets the pads object handle the removals before it is destroyed.
    Pump();
    pads.reset();
    input.Reset();
  }
  // The front end's part of a frame: SDL's events through the pads, then resolving.
  void Pump() {
    input.BeginFrame();
    SDL_Event e;
    SDL_PumpEvents();
    while (SDL_PollEvent(&e)) pads->Handle(e, input, lost);
    input.Resolve();
  }
  // Returns the device index, negative if SDL refused. The pump delivers the arrival event, on
  // which the pad is opened.
  int Plug() {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    Pump();
    return index;
  }
  // SDL finds a joystick by instance id only while it is open, so this works after the pump in
  // Plug and not before.
  SDL_Joystick* Joystick(int index) { return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index)); }

  InputState& input = InputState::Get();
  std::unique_ptr<engine::desktop::SdlPads> pads;
  // Pump does not clear this, so a test has to reset it before looking for another loss.
  bool lost = false;
};

TEST_F(SdlPadsTest, PadPulledOutAndPluggedInAgainKeepsWorking) {
  int index = Plug();
  ASSERT_GE(index, 0) << SDL_GetError();
  ASSERT_EQ(pads->count(), 1);
  EXPECT_EQ(input.padCount(), 1);
  // The lowest value of a 16-bit axis must give exactly -1, although the positive side ends at
  // 32767.
  SDL_JoystickSetVirtualAxis(Joystick(index), SDL_CONTROLLER_AXIS_LEFTX, -32768);
  SDL_JoystickSetVirtualButton(Joystick(index), SDL_CONTROLLER_BUTTON_A, 1);
  Pump();
  EXPECT_FLOAT_EQ(input.steer(), -1.0f);
  EXPECT_TRUE(input.held(Action::Nitro));

  SDL_JoystickDetachVirtual(index);
  Pump();
  EXPECT_TRUE(lost) << "the front end pauses the event";
  EXPECT_EQ(pads->count(), 0);
  EXPECT_FLOAT_EQ(input.steer(), 0.0f);
  EXPECT_FALSE(input.held(Action::Nitro));

  lost = false;
  index = Plug();
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_JoystickSetVirtualAxis(Joystick(index), SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  Pump();
  EXPECT_FALSE(lost);
  EXPECT_FLOAT_EQ(input.value(Action::Throttle), 1.0f);
  input.RequestRumble(0.5f, 0.2f);
  pads->PlayRumble(input);  // a pad without a motor takes it quietly
  // PlayRumble must use up the request even when the pad cannot play it, or the same one would be
  // offered again.
  EXPECT_FALSE(input.TakeRumble());
}

}  // namespace
