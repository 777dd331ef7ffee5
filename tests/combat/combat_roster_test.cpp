// The armed trucks as data: every combat template loads, the enemies can be told apart and get
// stronger with the levels, and a damaged roster stops the load naming the file and the key.
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <tuple>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/common/ContentError.h"
#include "content/trucks/CombatRoster.h"
#include "content/trucks/TruckStyle.h"
#include "platform/core/Paths.h"
#include "platform/vehicle/TruckTuning.h"
#include "tests/support/EngineFixture.h"

namespace mt::content {
namespace {

using Json = nlohmann::json;

// Checks the shipped roster and truck templates, then hands spoilt copies of the roster to the
// loader. Each Damage case parses the shipped file, changes one thing, writes the result to a
// temporary directory and expects a ContentError naming that copy and the key at fault. The cases
// edit entries by index, so they need at least four player trucks and four enemies in the shipped
// roster.
const std::filesystem::path kVehicles = engine::DataDir() / "vehicles";
const std::filesystem::path kRoster = kVehicles / "combat_roster.json";

TEST(CombatRoster, ShippedEnemiesAreDistinctAndStrengthenWithTheLevels) {
  const CombatRoster roster = LoadCombatRoster(kRoster);
  ASSERT_GE(roster.player.size(), 4u);
  ASSERT_GE(roster.enemies.size(), 4u) << "a four-enemy event needs four templates";
  std::set<int> numbers;
  for (const CombatEnemyRecord& e : roster.enemies) {
    SCOPED_TRACE(e.file);
    // insert reports false in second when the number is already in the set, so the later of two
    // equal trucks is the one that fails.
    EXPECT_TRUE(numbers.insert(e.carnumber).second) << "targeting could not tell two enemies apart";
    // Starts at 1 to compare each step with the one before; equal neighbours fail as well, so 100,
    // 200, 200 would not pass.
    for (std::size_t i = 1; i < e.torque.size(); ++i) EXPECT_GT(e.torque[i], e.torque[i - 1]);
    EXPECT_GT(e.topSpeed[1], e.topSpeed[0]);
  }
}

TEST(CombatRoster, EveryArmedTruckTemplateLoadsAndHandlesDifferently) {
  std::vector<std::string> files;
  for (const auto* styles : {&CombatTruckStyles(), &CombatEnemyStyles()})
    for (const TruckStyle& s : *styles) files.push_back(s.file);
  std::set<std::tuple<float, float, float, float>> handling;
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const engine::TruckTuning t = engine::TruckTuning::Load(kVehicles / (file + ".toml"));
    // Templates that agree in all four values fall together into one entry, leaving the set
    // smaller than the file list; a difference in one value is enough to keep them apart.
    handling.insert({t.mass, t.engineTorque, t.maxSpeed, t.frictionSlip});
  }
  EXPECT_EQ(handling.size(), files.size()) << "two armed templates drive alike";
}

// One way to spoil the roster: spoil edits the parsed JSON in place, and what also supplies the
// test's name.
struct Damage {
  const char* what;
  std::function<void(Json&)> spoil;
  const char* key;  // the key the message names
};

class CombatRosterDamaged : public testing::TestWithParam<Damage> {};

TEST_P(CombatRosterDamaged, TheLoadStopsNamingTheFileAndTheKey) {
  test::TempDir dir;
  const std::filesystem::path file = dir / "combat_roster.json";
  Json json = Json::parse(std::ifstream(kRoster));
  GetParam().spoil(json);
  // The unnamed stream closes at the end of this statement, so the whole file is on disk before
  // the loader opens it.
  std::ofstream(file) << json.dump(1);
  try {
    LoadCombatRoster(file);
    FAIL() << "the damaged roster was taken";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), file);
    EXPECT_EQ(e.key(), GetParam().key) << e.what();
  }
}

// A missing truck is blamed on the whole list, a swap on the first place that no longer fits. The
// misspelt key is added beside the correct one, so nothing is missing and only the unknown name
// can be at fault.
INSTANTIATE_TEST_SUITE_P(
    Faults, CombatRosterDamaged,
    testing::Values(
        Damage{"a truck left out", [](Json& j) { j["player"].erase(1); }, "player"},
        Damage{"trucks swapped", [](Json& j) { std::swap(j["player"][0], j["player"][1]); }, "player[0].file"},
        Damage{"no health", [](Json& j) { j["player"][2]["health"] = 0; }, "player[2].health"},
        Damage{"health past the bar", [](Json& j) { j["player"][3]["health"] = 150; }, "player[3].health"},
        Damage{"two enemies with one number", [](Json& j) { j["enemies"][2]["carnumber"] = 1; },
               "enemies[2].carnumber"},
        Damage{"three torque steps", [](Json& j) { j["enemies"][0]["torque"].erase(3); }, "enemies[0].torque"},
        Damage{"a negative top speed", [](Json& j) { j["enemies"][1]["topSpeed"][0] = -5; }, "enemies[1].topSpeed"},
        Damage{"a misspelt key", [](Json& j) { j["enemies"][3]["topspeed"] = j["enemies"][3]["topSpeed"]; },
               "enemies[3].topspeed"}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "no health" becomes
      // "no_health". The cast matters because isalnum is undefined for negative char values. Texts
      // that differ only in punctuation would end up with the same name.
      std::string name;
      for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

}  // namespace
}  // namespace mt::content
