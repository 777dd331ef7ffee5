// Working the UI without drawing it: clicks and taps press what is under them, the arrow keys
// and the pad move a focus among interactable widgets and Enter presses it, text fields take
// typed text, sliders drag, on-screen pedals are held by fingers, and nothing on an inactive
// object reacts.
#include <gtest/gtest.h>

#include "platform/desktop/ui/UiNavigator.h"
#include "platform/input/InputState.h"
#include "platform/input/TouchDriveButton.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/VehicleSettings.h"
#include "platform/vehicle/Vehicle.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Action;
using engine::InputState;
using engine::Key;
using engine::desktop::FrameEvents;
using engine::desktop::PointerEvent;
using Kind = PointerEvent::Kind;

class UiNavigation : public ::testing::Test {
 protected:
  void SetUp() override {
    InputState::Get().Reset();
    fx.Load([&](engine::Scene& s) {
      play = Widget<engine::Button>(s, "play", {640, 500});
      garage = Widget<engine::Button>(s, "garage", {640, 400});
      locked = Widget<engine::Button>(s, "locked", {640, 300});
      locked->interactable = false;
      quit = Widget<engine::Button>(s, "quit", {640, 200});
      music = Widget<engine::Toggle>(s, "music", {300, 400});
      volume = Widget<engine::Slider>(s, "volume", {1000, 400});
      name = Widget<engine::InputField>(s, "name", {1000, 600});
      for (auto* b : {play, garage, locked, quit}) b->AddListener([this, b] { pressed.push_back(b->gameObject().name()); });
    });
  }
  void TearDown() override { InputState::Get().Reset(); }

  // A 200 x 60 widget centred on a canvas point.
  template <class W>
  W* Widget(engine::Scene& s, const std::string& n, glm::vec2 at) {
    engine::GameObject& o = s.CreateObject(n);
    auto& r = o.AddComponent<engine::UIRect>();
    r.anchor = {0, 0};
    r.offset = at;
    r.size = {200, 60};
    return &o.AddComponent<W>();
  }

  // One frame: the devices, then the navigator, with the canvas at 1280 x 720 pixels.
  void Frame(FrameEvents events = {}, std::function<void(InputState&)> devices = nullptr, bool menusLive = true) {
    InputState& input = InputState::Get();
    input.BeginFrame();
    if (devices) devices(input);
    input.Resolve();
    const auto mapping = engine::desktop::MapCanvas(1280, 720, 1.0f);
    nav.Update(engine::desktop::CollectUi(fx.scene(), mapping), mapping, events, input, menusLive, 1.0f / 60.0f);
  }
  // Pixel of a canvas point on the 1280 x 720 window.
  static glm::vec2 Px(glm::vec2 canvas) { return {canvas.x, 720.0f - canvas.y}; }
  static FrameEvents Pointer(Kind kind, glm::vec2 canvas, std::int64_t id = PointerEvent::kMouse) {
    FrameEvents e;
    e.pointers.push_back({kind, id, Px(canvas)});
    return e;
  }
  void Click(glm::vec2 canvas) {
    Frame(Pointer(Kind::Down, canvas));
    Frame(Pointer(Kind::Up, canvas));
  }
  void Tap(Key key) {
    Frame({}, [key](InputState& s) { s.SetKey(key, true); });
    Frame({}, [key](InputState& s) { s.SetKey(key, false); });
  }

  mt::test::EngineFixture fx;
  engine::desktop::UiNavigator nav;
  engine::Button *play = nullptr, *garage = nullptr, *locked = nullptr, *quit = nullptr;
  engine::Toggle* music = nullptr;
  engine::Slider* volume = nullptr;
  engine::InputField* name = nullptr;
  std::vector<std::string> pressed;
};

TEST_F(UiNavigation, ClickPressesOnReleaseOverTheSameButton) {
  Click({640, 500});
  EXPECT_EQ(pressed, std::vector<std::string>{"play"});
  Frame(Pointer(Kind::Down, {640, 400}));
  Frame(Pointer(Kind::Move, {640, 500}));
  Frame(Pointer(Kind::Up, {640, 500}));  // dragged off before letting go: nothing
  Click({640, 300});                     // greyed out: nothing
  Click({10, 10});                       // empty canvas: nothing
  EXPECT_EQ(pressed, std::vector<std::string>{"play"});
  Click({300, 400});
  EXPECT_FALSE(music->isOn());
}

TEST_F(UiNavigation, ArrowsMoveTheFocusAndEnterPresses) {
  Tap(Key::Down);  // the first press focuses the top-left-most widget
  ASSERT_NE(nav.focused(), nullptr);
  EXPECT_EQ(nav.focused()->name(), "name");
  nav = {};
  Click({640, 500});
  pressed.clear();
  Tap(Key::Down);
  EXPECT_EQ(nav.focused()->name(), "garage");
  Tap(Key::Down);  // the greyed-out one is skipped
  EXPECT_EQ(nav.focused()->name(), "quit");
  Tap(Key::Return);
  EXPECT_EQ(pressed, std::vector<std::string>{"quit"});
  Tap(Key::Up);
  Tap(Key::Left);
  EXPECT_EQ(nav.focused()->name(), "music");
  Tap(Key::Space);
  EXPECT_FALSE(music->isOn());
}

// Tab walks every pressable widget in reading order and round again; Shift+Tab and the left
// shoulder walk back, the right shoulder on.
TEST_F(UiNavigation, TabStepsThroughEveryWidgetInReadingOrder) {
  const std::vector<std::string> reading = {"name", "play", "music", "garage", "volume", "quit", "name"};
  std::vector<std::string> seen;
  for (std::size_t i = 0; i < reading.size(); ++i) {
    Tap(Key::Tab);
    ASSERT_NE(nav.focused(), nullptr);
    seen.push_back(nav.focused()->name());
  }
  EXPECT_EQ(seen, reading);
  const auto shiftTab = [this] {
    Frame({}, [](InputState& s) { s.SetKey(Key::LeftShift, true); s.SetKey(Key::Tab, true); });
    Frame({}, [](InputState& s) { s.SetKey(Key::LeftShift, false); s.SetKey(Key::Tab, false); });
  };
  shiftTab();
  EXPECT_EQ(nav.focused()->name(), "quit");
  shiftTab();
  EXPECT_EQ(nav.focused()->name(), "volume");
  InputState::Get().ConnectPad(1);
  const auto shoulder = [this](engine::PadButton b) {
    Frame({}, [b](InputState& s) { s.SetPadButton(1, b, true); });
    Frame({}, [b](InputState& s) { s.SetPadButton(1, b, false); });
  };
  shoulder(engine::PadButton::LeftShoulder);
  EXPECT_EQ(nav.focused()->name(), "garage");
  shoulder(engine::PadButton::RightShoulder);
  shoulder(engine::PadButton::RightShoulder);
  EXPECT_EQ(nav.focused()->name(), "quit");
  pressed.clear();
  Tap(Key::Return);
  EXPECT_EQ(pressed, std::vector<std::string>{"quit"});
}

TEST_F(UiNavigation, PadMovesTheFocusToo) {
  Click({640, 400});
  InputState::Get().ConnectPad(1);
  Frame({}, [](InputState& s) { s.SetPadButton(1, engine::PadButton::DPadUp, true); });
  Frame({}, [](InputState& s) { s.SetPadButton(1, engine::PadButton::DPadUp, false); });
  EXPECT_EQ(nav.focused()->name(), "play");
  pressed.clear();
  Frame({}, [](InputState& s) { s.SetPadButton(1, engine::PadButton::A, true); });
  EXPECT_EQ(pressed, std::vector<std::string>{"play"});
}

TEST_F(UiNavigation, WhileDrivingTheArrowsDoNotMoveTheFocus) {
  Click({640, 500});
  Frame({}, [](InputState& s) { s.SetKey(Key::Down, true); }, false);
  EXPECT_EQ(nav.focused()->name(), "play");
  EXPECT_EQ(nav.highlight().focused, nullptr) << "no focus ring over a race";
}

TEST_F(UiNavigation, HeldArrowRepeats) {
  Click({640, 500});
  Frame({}, [](InputState& s) { s.SetKey(Key::Down, true); });
  EXPECT_EQ(nav.focused()->name(), "garage");
  for (int i = 0; i < 40; ++i) Frame();  // two thirds of a second later
  EXPECT_EQ(nav.focused()->name(), "quit");
}

TEST_F(UiNavigation, TextFieldTakesTypedTextUntilEnter) {
  std::string submitted;
  name->onEndEdit.push_back([&](const std::string& t) { submitted = t; });
  Click({1000, 600});
  ASSERT_TRUE(nav.editingText());
  FrameEvents typing;
  typing.edits = {{"Truck"}, {"ér"}};
  Frame(typing);
  FrameEvents fix;
  fix.edits = {{}, {}, {"r!"}};  // two backspaces take the two letters, é whole
  Frame(fix);
  EXPECT_EQ(name->text(), "Truckr!");
  FrameEvents enter;
  enter.submitText = true;
  Frame(enter);
  EXPECT_FALSE(nav.editingText());
  EXPECT_EQ(submitted, "Truckr!");
}

TEST_F(UiNavigation, SliderFollowsTheDrag) {
  Frame(Pointer(Kind::Down, {1000 - 100 + 50, 400}));  // a quarter along
  EXPECT_NEAR(volume->value(), 0.25f, 1e-4f);
  Frame(Pointer(Kind::Move, {1000 + 100, 400}));
  EXPECT_NEAR(volume->value(), 1.0f, 1e-4f);
  Frame(Pointer(Kind::Up, {1000 + 100, 400}));
  Frame(Pointer(Kind::Move, {1000 - 100, 400}));  // no longer dragging
  EXPECT_NEAR(volume->value(), 1.0f, 1e-4f);
  Tap(Key::Left);  // focused: the arrows nudge it
  EXPECT_NEAR(volume->value(), 0.95f, 1e-4f);
}

TEST_F(UiNavigation, FingersHoldPedalsAndSlideBetweenThem) {
  auto& buttons = fx.scene().CreateObject("buttons").AddComponent<engine::MobileButtons>();
  const auto pedal = [&](const char* n, glm::vec2 at, engine::TouchDriveButton::Field field) {
    auto* p = Widget<engine::TouchDriveButton>(fx.scene(), n, at);
    p->target = &buttons;
    p->field = field;
  };
  pedal("left", {100, 100}, engine::TouchDriveButton::Field::Left);
  pedal("right", {350, 100}, engine::TouchDriveButton::Field::Right);
  pedal("gas", {1150, 100}, engine::TouchDriveButton::Field::Gas);
  fx.RunFrames(1);  // added to a running scene, the pedals switch on at the frame's awake point
  FrameEvents both;
  both.pointers = {{Kind::Down, 1, Px({100, 100})}, {Kind::Down, 2, Px({1150, 100})}};
  Frame(both);
  EXPECT_EQ(buttons.left, 1.0f);
  EXPECT_EQ(buttons.gas, 1.0f);
  Frame(Pointer(Kind::Move, {350, 100}, 1));
  EXPECT_EQ(buttons.left, 0.0f);
  EXPECT_EQ(buttons.right, 1.0f);
  Frame(Pointer(Kind::Up, {350, 100}, 1));
  EXPECT_EQ(buttons.right, 0.0f);
  EXPECT_EQ(buttons.gas, 1.0f);
  nav.ReleaseAll();  // the window lost focus
  EXPECT_EQ(buttons.gas, 0.0f);
}

TEST_F(UiNavigation, AFingerSwitchesToOnScreenControlsAndTheMouseDoesNot) {
  auto& settings = engine::VehicleSettings::Get();
  settings.controlType = engine::ControlType::Keyboard;
  Click({10, 10});
  EXPECT_EQ(settings.controlType, engine::ControlType::Keyboard);
  Frame(Pointer(Kind::Down, {10, 10}, 1));
  Frame(Pointer(Kind::Up, {10, 10}, 1));
  EXPECT_EQ(settings.controlType, engine::ControlType::OnScreen);
  settings.controlType = engine::ControlType::Keyboard;
}

// A screen over the whole window (a pause menu) takes the pointer and the focus: the widgets
// under it are neither clicked through it nor reached by Tab.
TEST_F(UiNavigation, AScreenOverTheWholeWindowKeepsWhatIsUnderItOutOfReach) {
  engine::GameObject& screen = fx.scene().CreateObject("screen");
  screen.AddComponent<engine::UIRect>().stretch = true;
  screen.AddComponent<engine::Image>();
  engine::GameObject& resume = fx.scene().CreateObject("resume", &screen.transform());
  auto& r = resume.AddComponent<engine::UIRect>();
  r.anchor = {0, 0};
  r.offset = {640, 100};
  r.size = {200, 60};
  resume.AddComponent<engine::Button>();
  fx.RunFrames(1);  // what was made since the load registers with the scene
  Click({640, 500});
  EXPECT_TRUE(pressed.empty()) << "play is under the screen";
  Tap(Key::Tab);
  Tap(Key::Tab);
  ASSERT_NE(nav.focused(), nullptr);
  EXPECT_EQ(nav.focused()->name(), "resume") << "the only widget on the screen";
  screen.SetActive(false);
  Click({640, 500});
  EXPECT_EQ(pressed, std::vector<std::string>{"play"});
}

TEST_F(UiNavigation, InactiveWidgetsGetNothing) {
  play->gameObject().SetActive(false);
  Click({640, 500});
  EXPECT_TRUE(pressed.empty());
  Click({640, 400});
  pressed.clear();
  play->gameObject().SetActive(true);
  Tap(Key::Up);
  EXPECT_EQ(nav.focused()->name(), "play");
  play->gameObject().SetActive(false);
  Frame();
  EXPECT_EQ(nav.focused(), nullptr) << "a hidden widget loses the focus";
  Tap(Key::Return);
  EXPECT_TRUE(pressed.empty());
}

}  // namespace
