// The settings panel's desktop settings end to end: a change made on the panel is on the engine
// or the input state at once, the front end's keeper writes it to settings.toml, and a restart
// (a fresh input state reading the file) has it back. Rebinding takes the next key, shows which
// action lost it, and Esc gives up.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/desktop/settings/SettingsKeeper.h"
#include "platform/input/InputState.h"
#include "tests/menu/menu_scene.h"

namespace {

using engine::Action;
using engine::Key;
using mt::test::MenuScene;
using namespace engine::desktop;

struct SettingsPanel : ::testing::Test {
  SettingsPanel() { engine::InputState::Get().Reset(); }
  ~SettingsPanel() override { engine::InputState::Get().Reset(); }

  mt::test::TempDir dir;
  std::filesystem::path file = dir / "settings.toml";
  MenuScene m;

  /// Opens the menu with the settings panel on its page of the keys and pad.
  void OpenControls() {
    m.Open();
    ASSERT_TRUE(m.Press("SettingsOpen"));
    ASSERT_TRUE(m.Press("TabControls"));
  }
  /// A key goes down and up again over one frame, as the front end would feed it.
  void Tap(Key key) {
    engine::InputState& input = engine::InputState::Get();
    input.SetKey(key, true);
    m.fx.RunFrames(1);
    input.SetKey(key, false);
    m.fx.RunFrames(1);
  }
  /// What a restart has: the file read and applied to a fresh input state and engine settings.
  DesktopSettings Restart() {
    engine::InputState::Get().Reset();
    DesktopSettings read = LoadSettings(file);
    ApplySettings(read, m.fx.engine());
    return read;
  }
};

TEST_F(SettingsPanel, ARebindingSurvivesARestart) {
  OpenControls();
  SettingsKeeper keeper(DesktopSettings{}, file, m.fx.engine());
  ASSERT_TRUE(m.Press("RebindKeyBtn[0]"));  // throttle
  EXPECT_TRUE(engine::InputState::Get().capturing());
  EXPECT_TRUE(m.Shown("rebindPrompt"));
  Tap(Key::T);
  EXPECT_FALSE(engine::InputState::Get().capturing());
  EXPECT_FALSE(m.Shown("rebindPrompt"));
  EXPECT_EQ(engine::InputState::Get().bindings().keys(Action::Throttle).front(), Key::T);
  EXPECT_EQ(m.menu->keyBindingText[0]->text, "T, W");
  keeper.Update(m.fx.engine());
  EXPECT_EQ(Restart().input.bindings.keys(Action::Throttle).front(), Key::T);
  EXPECT_EQ(engine::InputState::Get().bindings().keys(Action::Throttle).front(), Key::T);
}

TEST_F(SettingsPanel, AKeyTakenFromAnotherActionIsShownAsTheConflict) {
  OpenControls();
  ASSERT_TRUE(m.Press("RebindKeyBtn[5]"));  // nitro, onto the brake's S
  Tap(Key::S);
  const engine::Bindings& now = engine::InputState::Get().bindings();
  EXPECT_EQ(now.keys(Action::Nitro).front(), Key::S);
  EXPECT_EQ(now.keys(Action::Brake), std::vector<Key>{Key::Down});
  EXPECT_TRUE(m.Shown("rebindConflict"));
  EXPECT_NE(m.menu->keyBindingText[1]->color, m.menu->keyBindingText[0]->color) << "the brake's row is not marked";
  // The same key on a menu action is no conflict: menus and driving are live at different times.
  ASSERT_TRUE(m.Press("RebindKeyBtn[" + std::to_string(int(Action::MenuUp)) + "]"));
  Tap(Key::S);
  EXPECT_FALSE(m.Shown("rebindConflict"));
  EXPECT_EQ(engine::InputState::Get().bindings().keys(Action::Nitro).front(), Key::S);
  ASSERT_TRUE(m.Press("ResetBindingsBtn"));
  EXPECT_EQ(engine::InputState::Get().bindings(), engine::Bindings::Defaults());
}

TEST_F(SettingsPanel, EscGivesUpAndTheKeyThatPressedTheButtonDoesNotCount) {
  OpenControls();
  engine::InputState& input = engine::InputState::Get();
  input.SetKey(Key::Return, true);  // the key that pressed the button is still down
  ASSERT_TRUE(m.Press("RebindKeyBtn[6]"));
  m.fx.RunFrames(2);
  input.SetKey(Key::Return, false);
  EXPECT_TRUE(input.capturing());
  Tap(Key::Escape);
  EXPECT_FALSE(input.capturing());
  EXPECT_EQ(input.bindings(), engine::Bindings::Defaults());
}

TEST_F(SettingsPanel, ClosingThePanelGivesUpTheRebinding) {
  OpenControls();
  ASSERT_TRUE(m.Press("RebindKeyBtn[2]"));
  ASSERT_TRUE(m.Press("SettingsClose"));
  m.fx.RunFrames(1);
  EXPECT_FALSE(engine::InputState::Get().capturing());
  Tap(Key::K);
  EXPECT_EQ(engine::InputState::Get().bindings(), engine::Bindings::Defaults());
}

TEST_F(SettingsPanel, APadRebindingTakesTheNextButtonOrStick) {
  OpenControls();
  engine::InputState& input = engine::InputState::Get();
  input.ConnectPad(7);
  ASSERT_TRUE(m.Press("RebindPadBtn[7]"));  // reset truck
  input.SetPadAxis(7, engine::PadAxis::RightX, -0.8f);
  m.fx.RunFrames(1);
  EXPECT_EQ(input.bindings().pad(Action::Reset).front(), engine::PadControl::Minus(engine::PadAxis::RightX));
  EXPECT_EQ(m.menu->padBindingText[7]->text, "RightX-");
}

TEST_F(SettingsPanel, ScreenPadAndRumbleSettingsApplyAtOnceAndSurviveARestart) {
  m.Open();
  SettingsKeeper keeper(DesktopSettings{}, file, m.fx.engine());
  ASSERT_TRUE(m.Press("SettingsOpen"));
  ASSERT_TRUE(m.Press("TabDisplay"));
  ASSERT_TRUE(m.Press("displayModeBtn[2]"));
  ASSERT_TRUE(m.Press("ResolutionUp"));
  ASSERT_TRUE(m.Press("frameCapBtn[2]"));
  ASSERT_TRUE(m.Press("UiScaleUp"));
  ASSERT_TRUE(m.Press("qualityBtn[0]"));
  m.menu->vsyncToggle->SetOn(false);
  ASSERT_TRUE(m.Press("TabControls"));
  ASSERT_TRUE(m.Press("DeadZoneUp"));
  m.menu->rumbleToggle->SetOn(false);

  const engine::ScreenSettings& screen = m.fx.engine().screen().settings();
  EXPECT_EQ(screen.mode, engine::WindowMode::Borderless);
  EXPECT_EQ(glm::ivec2(screen.width, screen.height), glm::ivec2(1366, 768));
  EXPECT_EQ(screen.frameCap, engine::FrameCap::Fps60);
  EXPECT_FLOAT_EQ(screen.uiScale, 1.1f);
  EXPECT_EQ(screen.quality, engine::GraphicsQuality::Low);
  EXPECT_FALSE(screen.vsync);
  EXPECT_EQ(m.menu->resolutionText->text, "1366 x 768");
  EXPECT_EQ(m.menu->uiScaleText->text, "110%");
  EXPECT_EQ(m.menu->deadZoneText->text, "25%");
  EXPECT_EQ(m.menu->qualityBtn[0]->sprite, m.menu->btnclickimg);
  EXPECT_EQ(m.menu->qualityBtn[2]->sprite, m.menu->btnorignalImg);

  const std::optional<engine::ScreenSettings> applied = keeper.Update(m.fx.engine());
  ASSERT_TRUE(applied.has_value()) << "the front end was not told to apply the screen change";
  EXPECT_EQ(*applied, screen);
  EXPECT_FALSE(keeper.Update(m.fx.engine()).has_value()) << "nothing new, nothing to apply";
  const engine::ScreenSettings wanted = screen;
  const DesktopSettings read = Restart();
  EXPECT_EQ(read.video, wanted);
  EXPECT_EQ(m.fx.engine().screen().settings(), wanted);
  EXPECT_FLOAT_EQ(engine::InputState::Get().deadZone(), 0.25f);
  EXPECT_FALSE(engine::InputState::Get().rumbleEnabled());
}

TEST_F(SettingsPanel, SteppingStopsAtTheEndsOfEachRange) {
  m.Open();
  for (int i = 0; i < 30; ++i) {
    m.menu->StepResolution(-1);
    m.menu->StepUiScale(-1);
    m.menu->StepDeadZone(-1);
  }
  const engine::ScreenSettings& screen = m.fx.engine().screen().settings();
  EXPECT_EQ(glm::ivec2(screen.width, screen.height), glm::ivec2(1024, 600));
  EXPECT_FLOAT_EQ(screen.uiScale, engine::kMinUiScale);
  EXPECT_FLOAT_EQ(engine::InputState::Get().deadZone(), 0.0f);
  for (int i = 0; i < 30; ++i) m.menu->StepUiScale(1);
  EXPECT_FLOAT_EQ(m.fx.engine().screen().settings().uiScale, engine::kMaxUiScale);
  m.menu->SetQuality(7);  // no such choice: nothing changes
  m.menu->SetDisplayMode(-1);
  EXPECT_EQ(m.fx.engine().screen().settings().quality, engine::GraphicsQuality::High);
  EXPECT_EQ(m.fx.engine().screen().settings().mode, engine::WindowMode::Windowed);
}

}  // namespace
