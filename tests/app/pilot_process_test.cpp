// Scripted play through the game binary: the exit statuses (0 every step done, 1 with one line
// naming the failed step, 2 for a script refused before the game starts) and a script played in
// an offscreen window with screenshots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/EngineFixture.h"
#include "tests/support/RunProcess.h"

#if MT_HAVE_DESKTOP
#include <stb/stb_image.h>
#endif

namespace {

using mt::test::GameBinary;
using mt::test::ProcessResult;
using mt::test::RunProcess;

// Drives the game binary as a separate process. Each test has its own temp folder, which holds the
// scripts it writes and the save file its runs share, so a later process can read back what an
// earlier one saved.
class PilotProcess : public ::testing::Test {
 protected:
  // The counter goes up before it is used, so the files are script1.pilot, script2.pilot and so
  // on, and a test can write several without overwriting one. The unnamed stream is destroyed at
  // the end of its statement, so the text is written out and the file closed before the game opens
  // it.
  std::string Script(const std::string& text) {
    const std::string file = (dir / ("script" + std::to_string(++scripts) + ".pilot")).string();
    std::ofstream(file) << text;
    return file;
  }
  ProcessResult Run(const std::string& script, std::vector<std::string> args,
                    const std::vector<std::string>& env = {}) {
    args.insert(args.end(), {"--pilot", script, "--save-file", save()});
    return RunProcess(GameBinary(), args, env);
  }
  std::string save() const { return (dir / "save.db").string(); }

  /// The lines of `err` that start with "pilot: ".
  static std::vector<std::string> PilotLines(const std::string& err) {
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);)
      if (line.rfind("pilot: ", 0) == 0) lines.push_back(line);
    return lines;
  }

  mt::test::TempDir dir;
  int scripts = 0;
};

TEST_F(PilotProcess, AScriptDoneToTheEndExitsZeroAndItsWritesAreSaved) {
  // The 120 s are a cap, not the expected length. Scene 1 is the one the run starts in, so the
  // last step can be met straight away.
  auto run = Run(Script("wait 0.5\nset cash int 1700\nexpect cash 1700\nuntil scene 1 1\n"), {"--headless", "--scene", "1", "--seconds", "120"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(PilotLines(run.err).empty()) << run.err;
  EXPECT_NE(run.err.find("pilot step at line 4"), std::string::npos) << run.err;
  // A second process does the reading, so the value must have reached the file and not just the
  // first run's memory.
  const auto cash = RunProcess(GameBinary(), {"save", "get", "cash", "--save-file", save()});
  EXPECT_EQ(cash.out, "1700\n") << cash.err;
}

TEST_F(PilotProcess, TheFirstFailedStepIsOneLineAndExitsOneWithoutRunningTheRest) {
  auto run = Run(Script("wait 0.2\n\n# nothing of that name\nuntil shown NoSuchPanel 1\nset reached int 1\n"),
                 {"--headless", "--scene", "1", "--seconds", "120"});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(PilotLines(run.err), std::vector<std::string>{"pilot: line 4: 'NoSuchPanel' not shown after 1 s"}) << run.err;
  EXPECT_EQ(run.err.find("pilot step at line 5"), std::string::npos) << run.err;
  const auto reached = RunProcess(GameBinary(), {"save", "get", "reached", "--save-file", save()});
  EXPECT_NE(reached.status, 0) << "the step after the failed one ran";
}

TEST_F(PilotProcess, AHeadlessRunTakesEachStepAtTheSameGameTimeEveryTime) {
  const std::string script = Script("wait 1\nautopilot on\nuntil shown FinishMenu 300\npress MainMenu MainMenu\n");
  auto steps = [&](int run) {
    // The second run must not start from what the first one saved. With the save gone and the seed
    // fixed, both runs have the same input.
    std::filesystem::remove(save());
    auto result = Run(script, {"--headless", "--play", "race:1", "--seed", "4", "--seconds", "600"});
    EXPECT_EQ(result.status, 0) << "run " << run << ": " << result.err;
    std::vector<std::string> lines;
    std::istringstream in(result.err);
    for (std::string line; std::getline(in, line);)
      if (line.find("pilot step at line") != std::string::npos) lines.push_back(line);
    return lines;
  };
  const auto first = steps(1);
  // One line for each step of the script. Without this check, two empty lists would pass the
  // comparison below.
  EXPECT_EQ(first.size(), 4u);
  EXPECT_EQ(first, steps(2));
}

TEST_F(PilotProcess, AGameThatEndsFirstFailsTheStepItWasIn) {
  // The waits add up to 5.5 s and the run is cut at 2 s, which falls inside the second one.
  auto run = Run(Script("wait 0.5\nwait 5\n"), {"--headless", "--scene", "1", "--seconds", "2"});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(PilotLines(run.err), std::vector<std::string>{"pilot: line 2: the game ended before 'wait 5' was done"});
}

TEST_F(PilotProcess, AMalformedScriptIsRefusedWithTwoBeforeTheGameStarts) {
  struct Case {
    std::string script;
    std::vector<std::string> args;
    std::string line;
  };
  // In several cases a valid step comes before the bad one, so the whole script has to be checked
  // before its first step is played. The last case names no line, because there the clash is
  // between two flags.
  const std::vector<Case> cases = {
      {"wait 1\n# ok\njump 3\n", {"--headless"}, "pilot: line 3: unknown command 'jump'"},
      {"set cash int lots\n", {"--headless"}, "pilot: line 1: set cash int: 'lots' is not a whole number"},
      {"wait 1\nscreenshot shot.png\n", {"--headless"}, "pilot: line 2: screenshot needs a window; this run is headless"},
      {"wait 1\nuntil scene 7\n", {"--headless"}, "pilot: line 2: the game has no scene 7"},
      {"wait 1\n", {"--profile-laps", "1"}, "monster-truck: --pilot does not go with --profile-laps"},
  };
  for (const Case& c : cases) {
    auto run = Run(Script(c.script), c.args);
    EXPECT_EQ(run.status, 2) << c.script << run.err;
    EXPECT_NE(run.err.find(c.line + ""), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("loading scene"), std::string::npos) << "the game started: " << run.err;
  }
  auto missing = RunProcess(GameBinary(), {"--headless", "--pilot", (dir / "none.pilot").string(), "--save-file", save()});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("pilot: cannot read the script"), std::string::npos) << missing.err;
}

#if MT_HAVE_DESKTOP
struct Png {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
};

// Asking for 3 channels makes each pixel three bytes, whatever the file itself holds. If the file
// cannot be read, the data is null and rgb stays empty.
Png LoadPng(const std::string& file) {
  Png png;
  int channels = 0;
  unsigned char* data = stbi_load(file.c_str(), &png.width, &png.height, &channels, 3);
  if (data) png.rgb.assign(data, data + std::size_t(png.width) * std::size_t(png.height) * 3);
  stbi_image_free(data);
  return png;
}

TEST_F(PilotProcess, InAWindowItPressesAndTakesTheScreenshotsAskedFor) {
  const std::string racing = (dir / "racing.png").string(), paused = (dir / "paused.png").string();
  const std::string script = "wait 1.5\nscreenshot " + racing + "\npress PauseGame\nscreenshot " + paused +
                             "\npress ResumeGame\nwait 0.5\n";
  // A driver set by the caller wins; otherwise the window is drawn offscreen, so no display is
  // needed.
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  auto run = Run(Script(script), {"--windowed", "--screensize", "640x360", "--play", "race:1"},
                 {std::string("SDL_VIDEODRIVER=") + (driver ? driver : "offscreen"), "SDL_AUDIODRIVER=dummy"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Png before = LoadPng(racing), after = LoadPng(paused);
  ASSERT_EQ(before.width, 640);
  ASSERT_EQ(after.width, 640);
  ASSERT_EQ(before.rgb.size(), after.rgb.size());
  // Past the loading screen (1 s), the pause card covers the middle of the screen in the second
  // picture only.
  long changed = 0;
  // The sampled block is 320 by 160 pixels in the centre of the 640x360 picture.
  for (int y = 100; y < 260; ++y)
    for (int x = 160; x < 480; ++x) {
      // Offset of the pixel's red byte, with blue two bytes on: x 160, y 100 gives (100 * 640 +
      // 160) * 3 = 192480. A pixel counts as changed when its red and blue differences add up to
      // more than 40.
      const std::size_t at = (std::size_t(y) * 640 + std::size_t(x)) * 3;
      changed += std::abs(int(before.rgb[at]) - int(after.rgb[at])) + std::abs(int(before.rgb[at + 2]) - int(after.rgb[at + 2])) > 40;
    }
  // A quarter of the 51200 sampled pixels, so more than 12800 must differ.
  EXPECT_GT(changed, 160 * 320 / 4) << "the paused picture does not show the pause menu";
}
#endif

}  // namespace
