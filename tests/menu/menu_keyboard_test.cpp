// The menu worked with the keyboard alone, through the desktop's own UI navigator: the arrows
// move the focus to the next control, Enter presses it, Esc goes back.
#include <gtest/gtest.h>

#include "platform/desktop/input/SceneRoutines.h"
#include "platform/desktop/ui/UiNavigator.h"
#include "platform/input/InputState.h"
#include "startup/SaveKeys.h"
#include "tests/menu/menu_scene.h"

namespace {

using engine::InputState;
using engine::Key;
namespace keys = mt::keys;

// Each frame writes key states into the shared InputState, lets a UiNavigator act on the controls
// collected from the scene and then steps the engine once. Tap, FocusOn, TabTo and Choose build on
// that frame, so a test names a control and the fixture finds the key presses that reach it.
// InputState is one object for the whole process, so it is reset around each test to keep a held
// key from reaching the next. Going back is a direct call to GoBack, not a key press.
class MenuKeyboard : public ::testing::Test {
 protected:
  void SetUp() override { InputState::Get().Reset(); }
  void TearDown() override { InputState::Get().Reset(); }

  void Frame(std::function<void(InputState&)> devices = nullptr) {
    InputState& input = InputState::Get();
    // The order matters: key changes go in between BeginFrame and Resolve so that they count for
    // this frame, and the navigator runs before the engine's step.
    input.BeginFrame();
    if (devices) devices(input);
    input.Resolve();
    const auto mapping = engine::desktop::MapCanvas(1280, 720, 1.0f);
    // Controls are collected afresh each frame, since a press can open or close screens.
    nav.Update(engine::desktop::CollectUi(m.fx.scene(), mapping), mapping, {}, input, true, 1.0f / 60.0f);
    m.fx.RunFrames(1);
  }
  void Tap(Key key) {
    // Down in one frame and up in the next; without the release, a second tap of the same key
    // would not be a new press.
    Frame([key](InputState& s) { s.SetKey(key, true); });
    Frame([key](InputState& s) { s.SetKey(key, false); });
  }
  static glm::vec2 Centre(engine::GameObject& o) {
    // The rect is x, y, width, height: {100, 200, 80, 40} has its centre at (140, 220).
    const glm::vec4 r = o.GetComponent<engine::UIRect>()->CanvasRect();
    return {r.x + 0.5f * r.z, r.y + 0.5f * r.w};
  }
  /// Moves the focus with the arrow keys, towards the control, until it is on it.
  bool FocusOn(const std::string& name) {
    engine::GameObject& target = m.Widget(name);
    for (int tap = 0; tap < 40; ++tap) {
      engine::GameObject* at = nav.focused();
      if (at == &target) return true;
      const glm::vec2 d = Centre(target) - (at ? Centre(*at) : glm::vec2(640, 360));
      // The larger distance picks the axis, and y grows upwards: (300, -120) taps Right, (50,
      // -120) taps Down. With nothing focused yet, Down is tapped whatever the distance.
      Tap(!at ? Key::Down : std::abs(d.x) > std::abs(d.y) ? (d.x > 0 ? Key::Right : Key::Left) : (d.y > 0 ? Key::Up : Key::Down));
    }
    return false;
  }
  /// Focus, then Enter.
  void Choose(const std::string& name) {
    // A failed ASSERT leaves only this helper: Enter is not pressed, but the calling test carries
    // on.
    ASSERT_TRUE(FocusOn(name)) << "the arrows never reach " << name;
    Tap(Key::Return);
  }
  void Escape() { engine::desktop::GoBack(m.fx.scene()); }
  /// Tab until the focus is on the control; false when a round of every control misses it.
  bool TabTo(const std::string& name) {
    for (int tap = 0; tap < 80; ++tap) {
      if (nav.focused() == &m.Widget(name)) return true;
      Tap(Key::Tab);
    }
    return false;
  }

  mt::test::MenuScene m;
  engine::desktop::UiNavigator nav;
};

TEST_F(MenuKeyboard, FromTheOpeningScreenToARaceWithArrowsAndEnter) {
  // Stunt progress of 15 unlocks the race mode, and it must be stored before Open, which works out
  // the locks.
  m.store().SetInt(keys::kStuntLevel, 15);
  m.Open();
  for (const char* control : {"PlayButton", "RaceBtn", "raceModeBtn[0]", "SprintLevel1", "raceplayBtn"}) Choose(control);
  EXPECT_TRUE(m.Shown("LocationPanel"));
  Choose("Location4");
  EXPECT_EQ(mt::RunWide().env, 4);
  EXPECT_EQ(m.store().GetInt(keys::kCurrentLevel), 1);
  EXPECT_EQ(m.fx.engine().activeSceneIndex(), mt::kSceneGameplay);
}

TEST_F(MenuKeyboard, EscapeWalksBackToTheOpeningScreenAndThenAsksToQuit) {
  m.store().SetInt(keys::kStuntLevel, 15);
  m.Open();
  for (const char* control : {"PlayButton", "RaceBtn", "raceModeBtn[2]", "CheckpointLevel1", "raceplayBtn"}) Choose(control);
  // The walk starts at the location panel. After the garage it goes straight to the race groups,
  // passing over the list of checkpoint levels.
  const char* wayBack[] = {"Garage", "RaceGroupPanel", "ModePanel", "OpeningPanel", "QuitPanel"};
  for (const char* screen : wayBack) {
    Escape();
    EXPECT_TRUE(m.Shown(screen)) << "Esc should lead to " << screen;
  }
  Choose("QuitYes");
  EXPECT_TRUE(m.fx.engine().quitRequested());
}

TEST_F(MenuKeyboard, ThePaintShopsPickerWorksWithTabTheArrowsAndEscape) {
  m.Open();
  m.screens->OpenScreen("Garage");
  for (const char* control : {"PaintBtn", "BodyColourBtn"}) Choose(control);
  ASSERT_TRUE(m.Shown("colorpicker"));
  // Left and Right change a focused slider instead of moving the focus, so the sliders are reached
  // with Tab.
  ASSERT_TRUE(TabTo("PickerHue"));
  const glm::vec4 before = m.menu->playerDetails[0].Truck->color();
  Tap(Key::Right);
  Tap(Key::Right);
  EXPECT_NE(m.menu->playerDetails[0].Truck->color(), before) << "the hue steps and the body follows";
  ASSERT_TRUE(TabTo("PickerBrightness"));
  Tap(Key::Left);
  EXPECT_LT(m.Widget("PickerBrightness").GetComponent<engine::Slider>()->value(), 1.0f);
  const char* wayBack[] = {"PaintCard", "GarageCard"};  // the picker closes first, then the card
  for (const char* panel : wayBack) {
    Escape();
    EXPECT_FALSE(m.Shown("colorpicker"));
    EXPECT_TRUE(m.Shown(panel)) << "Esc should lead to " << panel;
  }
}

TEST_F(MenuKeyboard, TheWeaponShopIsBrowsedAndLeftWithTheKeyboard) {
  m.Open();
  m.store().SetString(keys::WeaponOwned(2), keys::kWordTrue);
  m.Open();
  m.screens->OpenScreen("Garage");
  Choose("CombatGarageBtn");
  ASSERT_TRUE(m.Shown("CombatGarageCard"));
  Choose("GunBtn[2]");
  // Pressing a weapon already owned equips it, recorded as 1 under its own key.
  EXPECT_EQ(m.store().GetInt(keys::kAutoGun), 1);
  Escape();
  EXPECT_TRUE(m.Shown("GarageCard"));
  EXPECT_FALSE(m.Shown("CombatGarage"));
  // activeInHierarchy also needs every parent to be active, so a hidden enclosing object would
  // fail this too.
  EXPECT_TRUE(m.menu->playerDetails[0].playerObject->activeInHierarchy()) << "the race truck is back on the ramp";
}

TEST_F(MenuKeyboard, TheCameraShakeSwitchIsReachedAndFlippedWithTheArrowsAndEnter) {
  m.Open();
  for (const char* control : {"SettingsOpen", "TabDisplay"}) Choose(control);
  Choose("cameraShakeToggle");
  // The key stores the off state, so the first press writes 1. The focus stays on the switch, and
  // a second Enter writes 0.
  EXPECT_EQ(m.store().GetInt(keys::kCameraShakeOff), 1);
  Tap(Key::Return);
  EXPECT_EQ(m.store().GetInt(keys::kCameraShakeOff), 0);
}

}  // namespace
