// Quick play and the profile race through the game binary: a whole event played headless by
// the autopilot, read back from the save file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/EngineFixture.h"
#include "tests/support/RunProcess.h"
#include "tests/support/SaveDump.h"

namespace {

using mt::test::GameBinary;
using mt::test::RunProcess;
using mt::test::DumpValue;

TEST(QuickPlay, AnAutopilotLapRaceRunsToTheResultScreenAndPaysOut) {
  mt::test::TempDir dir;
  const std::string save = (dir / "save.db").string();
  // Puts a known amount in the save first, so that the check on cash after the race has something
  // to differ from.
  ASSERT_EQ(RunProcess(GameBinary(), {"save", "set", "cash", "int", "1000", "--save-file", save}).status, 0);
  auto run = RunProcess(GameBinary(), {"--headless", "--play", "race:19", "--autopilot", "--seed", "1", "--seconds",
                                       "600", "--save-file", save});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("event: racelevel level 19"), std::string::npos) << run.err;
  // find gives npos, the largest size_t, for a missing text. A missing green light would therefore
  // pass "first < green" by itself, which is why both positions are tested against npos.
  const std::size_t first = run.err.find("start lights: first light");
  const std::size_t green = run.err.find("start lights: green, go");
  EXPECT_TRUE(first != std::string::npos && green != std::string::npos && first < green) << run.err;

  const std::string dump = RunProcess(GameBinary(), {"save", "dump", "--save-file", save}).out;
  // stoi throws on an empty text, so a dump without a cash value fails the test here.
  const int cash = std::stoi(DumpValue(dump, "cash"));
  EXPECT_NE(cash, 1000) << "the place reached pays (or costs) something";
  EXPECT_NE(DumpValue(dump, "LowerDvc"), "") << "quick play measures the device as the splash does";
  // Lap level 19 pays its prize plus 60 for a win; a loss pays 400 less and 20.
  if (DumpValue(dump, "firsttime_racelaps19") == "1") {
    // The place reached is not fixed by the test, so either outcome is accepted. The two keys
    // differ only in the case of one letter, r here and R in the other branch, and must be spelled
    // exactly so.
    EXPECT_EQ(DumpValue(dump, "RaceLapsmode"), "2") << dump;
  } else {
    EXPECT_EQ(DumpValue(dump, "firsttime_Racelaps19"), "1") << dump;
  }
}

TEST(QuickPlay, BadEventsAndLocationsAreRefusedWithTwo) {
  // Each row is a run of its own. The last two give --quality without --render, then with --render
  // but with the value "ultra".
  const std::vector<std::vector<std::string>> bad = {
      {"--play", "race:99"}, {"--play", "race:x"}, {"--play", "xtreme:0"}, {"--play", "xtreme:0:sprint"},
      {"--play", "combat:35"}, {"--play", "combat:57"}, {"--play", "combat:40:race"}, {"--location", "moon"}, {"--location", "6"}, {"--render"},
      {"--profile-laps", "1", "--quality", "low"}, {"--profile-laps", "1", "--render", "--quality", "ultra"},
  };
  for (const auto& args : bad) {
    auto run = RunProcess(GameBinary(), args);
    EXPECT_EQ(run.status, 2) << args.back() << ": " << run.err;
    // Exactly one newline means the refusal is a single line, with no usage text after it.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

TEST(ProfileRace, TheSameSeedGivesTheSameReport) {
  // Each call gets its own folder and save, so the second race cannot start from what the first
  // one left behind.
  auto profile = [] {
    mt::test::TempDir dir;
    auto run = RunProcess(GameBinary(), {"--profile-laps", "1", "--seed", "7", "--location", "rain", "--save-file",
                                         (dir / "save.db").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    std::string out = run.out;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    // The trailing newlines had to go first, or rfind would stop at the end and leave nothing to
    // parse. If the report is the only line, rfind gives npos, and npos + 1 wraps to 0, which
    // takes the whole text.
    const std::string last = out.substr(out.rfind('\n') + 1);  // the report is the last line
    auto report = nlohmann::json::parse(last);
    // These two depend on how fast the machine runs, so they are taken out before the reports are
    // compared.
    for (const char* wallClock : {"wall_seconds", "speedup"}) report.erase(wallClock);
    return report;
  };
  const auto first = profile();
  EXPECT_EQ(first["level"], 19);
  EXPECT_EQ(first["laps"], 1);
  EXPECT_EQ(first["location"], "rain");
  EXPECT_GT(first["sim_seconds"].get<double>(), 10.0);
  EXPECT_GT(first["physics_steps"].get<long>(), 0);
  // Must stop the test when the list is empty, because indexing a const JSON array past its end is
  // undefined.
  ASSERT_FALSE(first["trucks"].empty());
  EXPECT_EQ(first["trucks"][0]["name"], "playercar");
  EXPECT_TRUE(first["trucks"][0]["finished"].get<bool>());
  // The second race runs only here, after the first report has been checked for real content; two
  // equally empty reports would not get this far.
  EXPECT_EQ(profile(), first);
}

}  // namespace
