// The game binary from the outside: a headless run, the save subcommand, bad arguments.
#include <gtest/gtest.h>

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

TEST(CommandLine, BadArgumentsPrintOneLineAndExitWithTwo) {
  const std::vector<std::vector<std::string>> bad = {
      {"--no-such-flag"},
      {"--memory-mb", "lots"},
      {"--scene", "9"},
      {"--seconds", "-1"},
      {"save", "set", "cash", "int", "12abc"},
      {"save", "set", "cash", "number", "1"},
      {"save", "frobnicate"},
  };
  for (const auto& args : bad) {
    auto run = RunProcess(GameBinary(), args);
    EXPECT_EQ(run.status, 2) << args.front() << ": " << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
  EXPECT_EQ(RunProcess(GameBinary(), {"--help"}).status, 0);
  EXPECT_EQ(RunProcess(GameBinary(), {"--version"}).status, 0);
}

}  // namespace
