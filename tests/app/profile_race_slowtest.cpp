// A profile race that cannot finish: the player's truck crawls at its slowest allowed top speed,
// so the race runs into the profile's time limit. It is given up there, reported unfinished, and
// the run fails instead of passing for a measurement.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/app/DataCopy.h"
#include "tests/support/RunProcess.h"

namespace {

TEST(ProfileRace, ARaceThatCannotFinishInsideTheTimeLimitIsReportedUnfinishedAndFails) {
  const std::string truck = "vehicles/race_truck_1.toml";
  std::string slow = mt::test::DataCopy::Shipped(truck);
  const std::string fast = "max_speed = 140";
  ASSERT_NE(slow.find(fast), std::string::npos) << "the shipped truck changed: " << truck;
  slow.replace(slow.find(fast), fast.size(), "max_speed = 10");
  const mt::test::DataCopy data(truck, slow);

  const auto run = mt::test::RunProcess(mt::test::GameBinary(), {"--profile-laps", "4", "--save-file", data.SaveFile()},
                                        data.Env());
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("did not finish"), std::string::npos) << run.err;
  const auto report = nlohmann::json::parse(run.out.substr(0, run.out.find('\n')));
  EXPECT_FALSE(report["finished"].get<bool>());
  EXPECT_FALSE(report["trucks"][0]["finished"].get<bool>());
}

}  // namespace
