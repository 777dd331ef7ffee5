// The game binary from the outside: a headless run, the save subcommand, bad arguments.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "app/ProfileRace.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunProcess.h"

namespace {

using mt::test::GameBinary;
using mt::test::RunProcess;

TEST(CommandLine, AHeadlessRunRecordsTheDeviceTierInTheSaveFile) {
  mt::test::TempDir dir;
  const std::string save = (dir / "save.db").string();
  auto run = RunProcess(GameBinary(), {"--headless", "--seconds", "3", "--memory-mb", "3000", "--save-file", save});
  ASSERT_EQ(run.status, 0) << run.err;
  auto dump = RunProcess(GameBinary(), {"save", "dump", "--save-file", save});
  ASSERT_EQ(dump.status, 0) << dump.err;
  EXPECT_NE(dump.out.find("LowerDvc\tint\t3\n"), std::string::npos) << dump.out;
}

// Quick play skips the menu, which picks the quality level by the memory: it must draw what a
// player who came through the menu sees, or its frame figures measure a lighter game.
TEST(CommandLine, QuickPlayTakesTheQualityLevelTheMenuWouldPick) {
  for (const auto& [memory, level] : {std::pair{"2048", "0"}, std::pair{"3072", "0"}, std::pair{"8192", "1"}}) {
    mt::test::TempDir dir;
    auto run = RunProcess(GameBinary(), {"--headless", "--play", "race:19", "--seconds", "1", "--memory-mb", memory,
                                         "--save-file", (dir / "save.db").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find(std::string("quality level ") + level + "\n"), std::string::npos) << memory << " MB: " << run.err;
  }
}

TEST(CommandLine, TheSaveSubcommandSetsGetsDumpsAndResets) {
  mt::test::TempDir dir;
  const std::string save = (dir / "save.db").string();
  auto sh = [&](std::vector<std::string> args) {
    args.insert(args.end(), {"--save-file", save});
    return RunProcess(GameBinary(), args);
  };
  EXPECT_EQ(sh({"save", "set", "cash", "int", "500"}).status, 0);
  EXPECT_EQ(sh({"save", "set", "gamemusic", "float", "0.3"}).status, 0);
  EXPECT_EQ(sh({"save", "set", "Race", "string", "racelevel"}).status, 0);
  EXPECT_EQ(sh({"save", "get", "cash"}).out, "500\n");
  EXPECT_EQ(sh({"save", "dump"}).out, "Race\tstring\tracelevel\ncash\tint\t500\ngamemusic\tfloat\t0.3\n");

  auto refused = sh({"save", "reset"});  // nobody answers on stdin: nothing is deleted
  EXPECT_NE(refused.status, 0);
  EXPECT_EQ(sh({"save", "get", "cash"}).out, "500\n");
  EXPECT_EQ(sh({"save", "reset", "--yes"}).status, 0);
  EXPECT_EQ(sh({"save", "dump"}).out, "");
  EXPECT_EQ(sh({"save", "get", "cash"}).status, 1);
}

// One short line: long enough to say what is wrong, never a number printed in full.
constexpr std::size_t kShortLine = 160;

TEST(CommandLine, BadArgumentsPrintOneShortLineAndExitWithTwo) {
  mt::test::TempDir dir;
  const std::string save = (dir / "save.db").string();
  const std::vector<std::vector<std::string>> bad = {
      {"--no-such-flag"},
      {"--memory-mb", "lots"},
      {"--scene", "9"},
      {"--seconds", "-1"},
      {"--seconds", "0"},
      {"--headless", "--seconds", "nan"},
      {"--headless", "--seconds", "inf"},
      {"--headless", "--seconds", "1e999"},
      {"--screenshot", "x.png", "--at", "nan"},
      {"--screenshot", "x.png", "--at", "-2"},
      {"--headless", "--screenshot", "x.png", "--at", "1"},
      {"--profile-laps", "0"},
      {"--profile-laps", "2.5"},
      {"save", "set", "cash", "int", "12abc"},
      {"save", "set", "cash", "number", "1"},
      {"save", "frobnicate"},
  };
  for (auto args : bad) {
    const std::string shown = args.front() + " " + args.back();
    args.insert(args.end(), {"--save-file", save});
    auto run = RunProcess(GameBinary(), args);
    EXPECT_EQ(run.status, 2) << shown << ": " << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_LT(run.err.size(), kShortLine) << run.err;
  }
  EXPECT_EQ(RunProcess(GameBinary(), {"--help"}).status, 0);
  EXPECT_EQ(RunProcess(GameBinary(), {"--version"}).status, 0);
}

// A limit asked for is a limit kept: a scene the game does not have is refused at once.
// Every build index of the scene table has its scene now: --scene 3 plays the stunt scene.
TEST(CommandLine, AHeadlessRunInTheStuntScenePlaysItsSavedCourse) {
  mt::test::TempDir dir;
  auto run = RunProcess(GameBinary(), {"--headless", "--scene", "3", "--seconds", "5", "--save-file",
                                       (dir / "save.db").string()}, {}, std::chrono::seconds(60));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("loading scene 3 (Stunt)"), std::string::npos) << run.err;
}

// The profile race gives up after a fixed stretch of game time; more laps than fit in it are refused.
TEST(CommandLine, ProfileLapsBeyondWhatFitsInTheTimeLimitAreRefused) {
  for (const int laps : {mt::app::kMaxProfileLaps + 1, 50}) {
    auto run = RunProcess(GameBinary(), {"--profile-laps", std::to_string(laps)});
    EXPECT_EQ(run.status, 2) << laps << ": " << run.err;
    EXPECT_NE(run.err.find("1 to " + std::to_string(mt::app::kMaxProfileLaps)), std::string::npos) << run.err;
  }
  EXPECT_LE(mt::app::kMaxProfileLaps * mt::app::kProfileLapSeconds + mt::app::kProfileStartAndFinishSeconds,
            mt::app::kProfileGiveUpSeconds);
}

TEST(CommandLine, AScreenshotIntoAFolderThatDoesNotExistIsRefusedBeforeTheRun) {
  mt::test::TempDir dir;
  const std::string shot = (dir / "missing" / "deeper" / "shot.png").string();
  auto run = RunProcess(GameBinary(), {"--windowed", "--screenshot", shot, "--at", "1", "--save-file",
                                       (dir / "save.db").string()});
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_NE(run.err.find("no folder"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "missing")) << "no folder is made for it";
  EXPECT_FALSE(std::filesystem::exists(dir / "save.db")) << "refused before the save is touched";
}

}  // namespace
