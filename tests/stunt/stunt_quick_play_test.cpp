// Quick play of a stunt course through the game binary: --play stunt:N numbers the courses from
// 1; the first course played headless by the autopilot, read back from the save file.
#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "tests/support/RunProcess.h"
#include "tests/support/SaveDump.h"

namespace {

using mt::test::GameBinary;
using mt::test::RunProcess;
using mt::test::DumpValue;

TEST(StuntQuickPlay, TheFirstCourseIsPlayedToItsFinishAndPays) {
  mt::test::TempDir dir;
  const std::string save = (dir / "save.db").string();
  // The save goes through three processes: this one sets the cash, the next plays the course, and
  // the last dumps the result. A known 1000 is what gives the 1500 below its meaning.
  ASSERT_EQ(RunProcess(GameBinary(), {"save", "set", "cash", "int", "1000", "--save-file", save}).status, 0);
  auto run = RunProcess(GameBinary(), {"--headless", "--play", "stunt:1", "--autopilot", "--seed", "1", "--seconds",
                                       "40", "--save-file", save});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("loading scene 3 (Stunt)"), std::string::npos) << run.err;
  const std::string dump = RunProcess(GameBinary(), {"save", "dump", "--save-file", save}).out;
  EXPECT_NE(DumpValue(dump, "Race").find("stuntlevel"), std::string::npos) << dump;
  // The command line counts from 1 and the save from 0, so stunt:1 is stored as 0, and finishing
  // it opens 0 + 1 = 1.
  EXPECT_EQ(DumpValue(dump, "currentlevel"), "0");
  EXPECT_EQ(DumpValue(dump, "stuntlevel"), "1") << "the second course is open";
  EXPECT_EQ(DumpValue(dump, "cash"), "1500") << "the first course pays 500 when driven clean";
}

TEST(StuntQuickPlay, BadStuntCoursesAreRefusedWithTwo) {
  // 0 and 21 lie just outside the range; the others are malformed.
  for (const char* bad : {"stunt:0", "stunt:21", "stunt:one", "stunt:", "stunt:3:race", "stunts:1"}) {
    auto run = RunProcess(GameBinary(), {"--play", bad});
    EXPECT_EQ(run.status, 2) << bad << ": " << run.err;
    // One line break means the refusal is a single line.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    // `stunts:1` lacks the exact prefix, so no course range is expected in its message.
    if (std::string(bad).starts_with("stunt:")) {
      EXPECT_NE(run.err.find("from 1 to 20"), std::string::npos) << run.err;
    }
  }
}

}  // namespace
