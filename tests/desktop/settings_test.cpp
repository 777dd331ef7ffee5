// The settings file: written and read back whole, defaults when it is missing or broken (said
// in the log), a bad value costs only itself, and the web addresses reach the engine.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/desktop/settings/DesktopSettings.h"
#include "platform/input/InputState.h"
#include "platform/services/AddressBook.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Action;
using engine::Key;
using namespace engine::desktop;

// Googletest builds a new fixture for each test, so no test sees another's file. `file` is built
// from `dir`, so `dir` has to stay declared first. Only Write makes the "monster-truck" subfolder
// here, so a test that saves without it relies on SaveSettings to create the folder.
struct SettingsFile : ::testing::Test {
  mt::test::TempDir dir;
  std::filesystem::path file = dir / "monster-truck" / "settings.toml";
  void Write(const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  // Returns the loaded settings and, if asked, what was said on stderr meanwhile. Googletest
  // allows one stderr capture at a time, so the capture has to be ended here before another load.
  DesktopSettings LoadQuietly(std::string* said = nullptr) {
    ::testing::internal::CaptureStderr();
    DesktopSettings s = LoadSettings(file);
    const std::string log = ::testing::internal::GetCapturedStderr();
    if (said) *said = log;
    return s;
  }
};

TEST_F(SettingsFile, WhatIsSavedComesBack) {
  DesktopSettings s;
  s.video = {WindowMode::Borderless, 1600, 900, false, FrameCap::Fps144, 1.25f};
  s.video.quality = GraphicsQuality::Medium;
  s.input.deadZone = 0.3f;
  s.input.rumble = false;
  s.input.pauseOnFocusLoss = false;
  s.input.bindings.BindKey(Action::Nitro, Key::N);
  s.input.bindings.BindPad(Action::Fire, engine::PadControl::Of(engine::PadButton::Y));
  // An action with no keys must come back with none, not with whatever keys it has by default.
  s.input.bindings.SetKeys(Action::Reset, {});
  s.addresses = {"https://example.org/store", "https://example.org/privacy", ""};
  ASSERT_TRUE(SaveSettings(file, s));
  std::string said;
  EXPECT_EQ(LoadQuietly(&said), s);
  EXPECT_EQ(said, "");
}

TEST_F(SettingsFile, NoFileMeansDefaults) {
  std::string said;
  EXPECT_EQ(LoadQuietly(&said), DesktopSettings());
  EXPECT_EQ(said, "");
}

TEST_F(SettingsFile, BrokenFileIsReportedAndDefaultsStand) {
  // The table header is never closed and the next line has two equals signs, so the text fails to
  // parse as a whole.
  Write("[video\nmode = windowed = 3\n");
  std::string said;
  EXPECT_EQ(LoadQuietly(&said), DesktopSettings());
  EXPECT_NE(said.find("not a valid settings file"), std::string::npos) << said;
}

TEST_F(SettingsFile, ABadValueCostsOnlyItself) {
  Write(R"(
[video]
mode = "sideways"
width = 1920
height = -5
vsync = "yes"
frame_cap = 60
quality = "ultra"
[input]
dead_zone = 0.1
[keys]
throttle = ["T", "Hyper"]
fly = ["F"]
[addresses]
social_page = 42
)");
  std::string said;
  const DesktopSettings s = LoadQuietly(&said);
  EXPECT_EQ(s.video.mode, WindowMode::Windowed);
  EXPECT_EQ(s.video.width, 1920);
  // 720 is the default standing in for -5, while the width beside it keeps the file's 1920: the
  // two are judged separately.
  EXPECT_EQ(s.video.height, 720);
  EXPECT_TRUE(s.video.vsync);
  EXPECT_EQ(s.video.frameCap, FrameCap::Fps60);
  EXPECT_EQ(s.video.quality, GraphicsQuality::High);
  EXPECT_FLOAT_EQ(s.input.deadZone, 0.1f);
  // Lists are filtered entry by entry: "Hyper" is dropped, and "T" stays and replaces the default
  // keys.
  EXPECT_EQ(s.input.bindings.keys(Action::Throttle), std::vector<Key>{Key::T});
  EXPECT_EQ(s.addresses.socialPage, "");
  for (const char* named : {"mode", "height", "vsync", "quality", "Hyper", "fly", "social_page"})
    EXPECT_NE(said.find(named), std::string::npos) << named << " not reported in: " << said;
}

TEST_F(SettingsFile, AppliedToTheInputStateAndTheAddressBook) {
  mt::test::EngineFixture fx;
  DesktopSettings s;
  s.addresses.privacyPolicy = "https://example.org/privacy";
  s.input.deadZone = 0.4f;
  s.input.bindings.BindKey(Action::Fire, Key::G);
  ApplySettings(s, fx.engine());
  EXPECT_EQ(fx.engine().addresses().Get("privacy_policy"), "https://example.org/privacy");
  EXPECT_EQ(fx.engine().addresses().Get("store_page"), "");
  EXPECT_FLOAT_EQ(engine::InputState::Get().deadZone(), 0.4f);
  // Comparing the whole input block also covers the Fire binding, which has no check of its own.
  EXPECT_EQ(CurrentInputSettings(true), s.input);
  // InputState is shared by the whole process, so without this the dead zone and binding would
  // leak into later tests. The checks above are all EXPECTs, so this line is reached even when one
  // fails.
  engine::InputState::Get().Reset();
}

}  // namespace
