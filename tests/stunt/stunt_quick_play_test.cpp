// Quick play of a stunt course through the game binary: --play stunt:N numbers the courses from
// 1; the first course played headless by the autopilot, read back from the save file.
#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "tests/support/RunProcess.h"

namespace {

using mt::test::GameBinary;
using mt::test::RunProcess;

std::string Value(const std::string& dump, const std::string& key) {
  const std::string start = key + "\t";
  for (std::size_t at = 0; at < dump.size();) {
    const std::size_t end = dump.find('\n', at);
    const std::string line = dump.substr(at, end - at);
    if (line.rfind(start, 0) == 0) return line.substr(line.find('\t', start.size()) + 1);
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return "";
}

TEST(StuntQuickPlay, TheFirstCourseIsPlayedToItsFinishAndPays) {
  mt::test::TempDir dir;
  const std::string save = (dir / "save.db").string();
  ASSERT_EQ(RunProcess(GameBinary(), {"save", "set", "cash", "int", "1000", "--save-file", save}).status, 0);
  auto run = RunProcess(GameBinary(), {"--headless", "--play", "stunt:1", "--autopilot", "--seed", "1", "--seconds",
                                       "40", "--save-file", save});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("loading scene 3 (Stunt)"), std::string::npos) << run.err;
  const std::string dump = RunProcess(GameBinary(), {"save", "dump", "--save-file", save}).out;
  EXPECT_NE(Value(dump, "Race").find("stuntlevel"), std::string::npos) << dump;
  EXPECT_EQ(Value(dump, "currentlevel"), "0");
  EXPECT_EQ(Value(dump, "stuntlevel"), "1") << "the second course is open";
  EXPECT_EQ(Value(dump, "cash"), "1500") << "the first course pays 500 when driven clean";
}

TEST(StuntQuickPlay, BadStuntCoursesAreRefusedWithTwo) {
  for (const char* bad : {"stunt:0", "stunt:21", "stunt:one", "stunt:", "stunt:3:race", "stunts:1"}) {
    auto run = RunProcess(GameBinary(), {"--play", bad});
    EXPECT_EQ(run.status, 2) << bad << ": " << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    if (std::string(bad).starts_with("stunt:")) {
      EXPECT_NE(run.err.find("from 1 to 20"), std::string::npos) << run.err;
    }
  }
}

}  // namespace
