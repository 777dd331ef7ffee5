// The desktop loop end to end, in a real (offscreen) window: the timed screenshot of the demo
// scene, F12, Alt+Enter and focus loss as the window reports them, settings file and web
// addresses read at start, and a clean exit status 3 when there is no display at all or the
// one named cannot be opened.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <stb/stb_image.h>

#include "platform/core/Engine.h"
#include "platform/desktop/RunDesktop.h"
#include "platform/input/InputState.h"
#include "platform/services/AddressBook.h"
#include "tests/desktop/DemoScene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunProcess.h"
#include "tests/support/ScopedEnv.h"

namespace {

using mt::test::ScopedEnv;

// Sends window events from inside the running loop, at the frames given, then quits the game.
class EventScript : public engine::Component {
 public:
  // Each pair is a frame number and the event to push on it. Frames count from 1, because Update
  // raises the counter before comparing, so an event given frame 0 would not be sent.
  std::vector<std::pair<int, SDL_Event>> events;
  int quitAt = 0;
  int frame = 0;
  void Update() override {
    ++frame;
    // SDL_PushEvent copies the event into SDL's queue, so the element can stay in the vector. The
    // loop sees it the next time it polls, not within this Update.
    for (auto& [at, e] : events)
      if (at == frame) SDL_PushEvent(&e);
    // Left at 0, quitAt matches no frame, and the script then does not end the loop by itself.
    if (frame == quitAt) engine().Quit();
  }
};

class Pauser : public engine::Component {
 public:
  int paused = 0;
  Pauser() { DefineRoutine("PauseGame", [this] { ++paused; }); }
};

// The event starts zeroed and gets only a scancode and modifiers. The keysym's sym stays 0, so
// whatever reads these events has to go by scancode.
SDL_Event KeyDown(SDL_Scancode code, Uint16 mod = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = code;
  e.key.keysym.mod = mod;
  return e;
}

SDL_Event FocusLost() {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  return e;
}

struct Image {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  // Pixels lie row by row from the top left, three bytes each. In a picture 640 wide, At(20, 340)
  // starts at byte (340 * 640 + 20) * 3 = 652860. The point must lie inside the picture.
  glm::ivec3 At(int x, int y) const {
    const unsigned char* p = &rgb[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3];
    return {p[0], p[1], p[2]};
  }
};

std::optional<Image> LoadPng(const std::filesystem::path& file) {
  Image img;
  int channels = 0;
  // The final 3 makes stb convert to RGB whatever the file holds. The file's own channel count
  // lands in channels and must not be used to size the copy below.
  unsigned char* data = stbi_load(file.c_str(), &img.width, &img.height, &channels, 3);
  if (!data) return std::nullopt;
  img.rgb.assign(data, data + std::size_t(img.width) * std::size_t(img.height) * 3);
  stbi_image_free(data);
  return img;
}

class RunDesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Draw offscreen unless the run already chose a video driver.
    if (!std::getenv("SDL_VIDEODRIVER")) video_.emplace("SDL_VIDEODRIVER", "offscreen");
    // All paths lead into the test's temporary directory. The config folder is not created here,
    // so a test that writes the settings file itself has to make it first.
    options.settingsFile = dir / "config" / "settings.toml";
    options.screenshotPath = dir / "shot.png";
    options.screenSize = glm::ivec2(640, 360);
  }
  // Registers the scene, asks for it, then blocks in the desktop loop until the game quits or the
  // window fails to open. The result is the loop's exit status.
  int Run(std::function<void(engine::Scene&)> build) {
    fx.engine().RegisterScene(7, "demo", std::move(build));
    fx.engine().LoadScene(7);
    return engine::desktop::RunDesktop(fx.engine(), options);
  }

  // Declared first because data_ builds its value from it. Members are destroyed in reverse order,
  // so the directory also outlasts the engine.
  mt::test::TempDir dir;
  // Optional for two reasons: SetUp leaves it empty when a driver is already chosen, and the
  // no-display test has to drop it midway.
  std::optional<ScopedEnv> video_;
  // F12 pictures go under this data directory, which is how the tests can count them.
  ScopedEnv data_{"XDG_DATA_HOME", (dir / "data").string()};
  // The lambda runs on the spot, so the engine is built from the default configuration with
  // headless already switched off.
  mt::test::EngineFixture fx{[] {
    auto c = mt::test::EngineFixture::DefaultConfig();
    c.headless = false;
    return c;
  }()};
  engine::desktop::DesktopOptions options;
};

TEST_F(RunDesktopTest, TimedScreenshotOfTheDemoSceneThenQuits) {
  options.screenshotAt = 0.5;
  ASSERT_EQ(Run([](engine::Scene& s) { mt::test::BuildDemoScene(s); }), 0);
  EXPECT_GE(fx.time().time(), 0.5);
  const auto shot = LoadPng(options.screenshotPath);
  ASSERT_TRUE(shot) << "no PNG at " << options.screenshotPath;
  ASSERT_EQ(shot->width, 640);
  ASSERT_EQ(shot->height, 360);
  const glm::ivec3 sky = shot->At(320, 4), field = shot->At(20, 340);
  EXPECT_GT(sky.b, sky.r + 40) << "blue sky at the top";
  EXPECT_GT(field.g, field.b + 30) << "green field at the bottom left";
  // The HUD: white "LAP 1/3" in the top-left corner, the orange nitro bar bottom left.
  int white = 0;
  // Looks at 34 rows of 112 columns, 3808 pixels, adding 1 for each whose three channels all
  // exceed 230. The exact letter shapes do not matter.
  for (int y = 6; y < 40; ++y)
    for (int x = 8; x < 120; ++x) white += shot->At(x, y).r > 230 && shot->At(x, y).g > 230 && shot->At(x, y).b > 230;
  EXPECT_GT(white, 40);
  const glm::ivec3 bar = shot->At(40, 360 - 20);
  EXPECT_GT(bar.r, 200);
  EXPECT_LT(bar.b, 90);
}

TEST_F(RunDesktopTest, WindowKeysAndFocusLossReachTheGame) {
  // Filled in while the scene is built and read after Run returns. That works because the engine,
  // and the scene with it, belongs to the fixture and not to the loop.
  Pauser* pauser = nullptr;
  ASSERT_EQ(Run([&](engine::Scene& s) {
              mt::test::BuildDemoScene(s);
              pauser = &s.CreateObject("pause menu").AddComponent<Pauser>();
              auto& script = s.CreateObject("script").AddComponent<EventScript>();
              // One event a frame keeps their effects apart, and quitting at frame 8 leaves the
              // loop four more frames to act on the last one.
              script.events = {{2, KeyDown(SDL_SCANCODE_F12)}, {3, KeyDown(SDL_SCANCODE_RETURN, KMOD_LALT)}, {4, FocusLost()}};
              script.quitAt = 8;
            }),
            0);
  EXPECT_EQ(pauser->paused, 1) << "losing focus pauses a running event";
  const auto folder = dir / "data" / "monster-truck" / "screenshots";
  ASSERT_TRUE(std::filesystem::exists(folder)) << "F12 wrote no screenshot";
  // The distance from the first directory entry to the end iterator is the number of files, so one
  // key press must give exactly one picture.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
  // Alt+Enter changed the window mode, which is a setting: the file was written.
  const auto saved = engine::desktop::LoadSettings(options.settingsFile);
  EXPECT_TRUE(std::filesystem::exists(options.settingsFile));
  EXPECT_NE(saved.video.mode, engine::desktop::WindowMode::Windowed);
}

TEST_F(RunDesktopTest, SettingsFileFeedsInputAndAddresses) {
  std::filesystem::create_directories(options.settingsFile.parent_path());
  // The stream is a temporary: it closes at the end of the statement, so the text is on disk
  // before Run reads it.
  std::ofstream(options.settingsFile) << "[addresses]\nstore_page = \"https://example.org/truck\"\n"
                                         "[keys]\nnitro = [\"N\"]\n[input]\ndead_zone = 0.35\n";
  options.screenshotAt = 0.05;
  ASSERT_EQ(Run([](engine::Scene& s) { mt::test::BuildDemoScene(s); }), 0);
  EXPECT_EQ(fx.engine().addresses().Get("store_page"), "https://example.org/truck");
  EXPECT_EQ(fx.engine().addresses().Get("privacy_policy"), "");
  // The whole list is compared, so a key list in the file must replace the default keys for that
  // action, not add to them.
  EXPECT_EQ(engine::InputState::Get().bindings().keys(engine::Action::Nitro), std::vector<engine::Key>{engine::Key::N});
  EXPECT_FLOAT_EQ(engine::InputState::Get().deadZone(), 0.35f);
  // The input state is shared by the whole process, so the N binding and the dead zone would
  // otherwise carry over into later tests.
  engine::InputState::Get().Reset();
}

TEST_F(RunDesktopTest, NoDisplayIsOneLineAndStatusThree) {
  // The offscreen override goes before the same variable is unset below, so two guards on one
  // variable do not overlap.
  video_.reset();
  ScopedEnv driver("SDL_VIDEODRIVER", std::nullopt), x("DISPLAY", std::nullopt), wayland("WAYLAND_DISPLAY", std::nullopt);
  ::testing::internal::CaptureStderr();
  // The status is stored and checked later, so that no failed assertion can leave the test while
  // stderr is still being captured.
  const int status = Run([](engine::Scene& s) { mt::test::BuildDemoScene(s); });
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, engine::desktop::kExitNoDisplay);
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("no display"), std::string::npos) << said;
}

// An X display number nobody serves on this machine.
std::string UnservedDisplay() {
  // Has no upper limit: it stops at the first number with neither a socket nor a lock file, giving
  // ":4000" if that one is free.
  for (int n = 4000;; ++n) {
    const std::string number = std::to_string(n);
    if (!std::filesystem::exists("/tmp/.X11-unix/X" + number) && !std::filesystem::exists("/tmp/.X" + number + "-lock"))
      return ":" + number;
  }
}

TEST(GameBinaryDisplay, DisplayThatCannotBeOpenedIsOneLineAndStatusThree) {
  mt::test::TempDir dir;
  const std::string display = UnservedDisplay();
  // Unlike the test above, a display is named here, so the failure comes from opening it and the
  // message must repeat that name.
  ScopedEnv driver("SDL_VIDEODRIVER", std::nullopt), x("DISPLAY", display), wayland("WAYLAND_DISPLAY", std::nullopt);
  const auto shot = dir / "shot.png";
  const auto run = mt::test::RunProcess(mt::test::GameBinary(), {"--scene", "1", "--screenshot", shot.string(), "--at", "0.5",
                                                                 "--save-file", (dir / "save.db").string()},
                                        {"SDL_AUDIODRIVER=dummy"});
  EXPECT_EQ(run.status, engine::desktop::kExitNoDisplay) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_NE(run.err.find("cannot open the display (DISPLAY=" + display + ")"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(shot)) << "no window, so no picture";
}

}  // namespace
