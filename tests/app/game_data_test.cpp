// Damaged game data, through the game binary: the run stops with the line that names the file,
// and a non-zero status, instead of carrying on in an empty menu and exiting as if all was well.
#include <gtest/gtest.h>

#include <chrono>

#include "tests/app/DataCopy.h"
#include "tests/support/RunProcess.h"

namespace {

using mt::test::DataCopy;
using mt::test::GameBinary;
using mt::test::RunProcess;

// A broken run must end promptly, at once and not after some game time (none of the runs below has
// a limit of its own); this only keeps a hang from stalling the test run.
constexpr std::chrono::seconds kPromptly{60};

struct Damage {
  std::string file;  // under data/
  std::string bytes;
};

const Damage kDamages[] = {
    {"hud/driving.json", "{"},
    {"texts/en.json", "{\"language\": 0,"},
    {"locations.json", "[1, 2, 3]"},
    {"vehicles/race_truck_1.toml", "[engine\ntorque = "},
    {"levels/laps.json", "{\"group\": \"laps\"}"},
};

void ExpectStopsNamingTheFile(const std::vector<std::string>& mode) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.file);
    const DataCopy data(damage.file, damage.bytes);
    std::vector<std::string> args = mode;
    args.insert(args.end(), {"--save-file", data.SaveFile()});
    const auto run = RunProcess(GameBinary(), args, data.Env(), kPromptly);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find(damage.file), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("\"finished\""), std::string::npos) << "no report on a race that never was: " << run.out;
  }
}

TEST(GameData, AHeadlessEventOnDamagedDataStopsWithTheLineAndStatusOne) {
  ExpectStopsNamingTheFile({"--headless", "--play", "race:19"});
}

TEST(GameData, AProfileRaceOnDamagedDataStopsInsteadOfSpinning) {
  ExpectStopsNamingTheFile({"--profile-laps", "1"});
}

TEST(GameData, AWindowedEventOnDamagedDataStopsWithTheLineAndStatusOne) {
  const DataCopy data(kDamages[0].file, kDamages[0].bytes);
  const auto run = RunProcess(GameBinary(), {"--windowed", "--play", "race:19", "--save-file", data.SaveFile()},
                              data.Env(), kPromptly);
  if (run.status == 3) GTEST_SKIP() << "no display for a window here: " << run.err;
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find(kDamages[0].file), std::string::npos) << run.err;
}

}  // namespace
