// The pilot scripts of tests/pilot, each played by the game binary with the command line its
// "# run:" line gives and a fresh save; each must end with every step done.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/EngineFixture.h"
#include "tests/support/RunProcess.h"

namespace {

const std::filesystem::path kScripts = std::filesystem::path(MT_SOURCE_DIR) / "tests" / "pilot";

std::vector<std::string> ScriptNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kScripts))
    if (entry.path().extension() == ".pilot") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

/// The words of the script's "# run:" line.
std::vector<std::string> RunArguments(const std::filesystem::path& script) {
  std::ifstream in(script);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("# run:", 0) == 0) {
      std::istringstream words(line.substr(6));
      std::vector<std::string> args;
      for (std::string word; words >> word;) args.push_back(word);
      return args;
    }
  return {};
}

class PilotScripts : public ::testing::TestWithParam<std::string> {};

TEST_P(PilotScripts, PlaysToTheEnd) {
  const std::filesystem::path script = kScripts / (GetParam() + ".pilot");
  std::vector<std::string> args = RunArguments(script);
  ASSERT_FALSE(args.empty()) << script << " has no '# run:' line";
  mt::test::TempDir dir;
  args.insert(args.end(), {"--pilot", script.string(), "--save-file", (dir / "save.db").string()});
  // A script played in a window draws offscreen unless the run already chose a video driver.
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const auto run = mt::test::RunProcess(mt::test::GameBinary(), args,
                                        {std::string("SDL_VIDEODRIVER=") + (driver ? driver : "offscreen"),
                                         "SDL_AUDIODRIVER=dummy"});
  EXPECT_EQ(run.status, 0) << run.err;
}

INSTANTIATE_TEST_SUITE_P(TestsPilot, PilotScripts, ::testing::ValuesIn(ScriptNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
