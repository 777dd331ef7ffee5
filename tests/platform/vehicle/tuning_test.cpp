// Truck tuning files: every key required and range-checked, errors naming file and key.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <tuple>

#include "platform/core/Paths.h"
#include "platform/vehicle/TruckTuning.h"
#include "tests/support/EngineFixture.h"

namespace mt::test {
namespace {

using engine::TruckTuning;
using engine::TuningError;

// Checks that a truck's tuning file is either loaded whole or refused with an error that tells
// where the fault is. The table-driven test takes a shipped file, spoils one piece of its text,
// writes the result to a temporary folder and loads it from there, so the shipped data is never
// changed. The error must name both the file and the key. Two further tests cover a file that
// cannot be parsed at all and the full set of shipped trucks, which must all load and differ in
// handling.
const std::filesystem::path kVehicles = engine::DataDir() / "vehicles";

struct BadEdit {
  // Doubles as the test's name in the table below, so it may hold only letters and digits and must
  // be unique.
  const char* what;
  // Must match the shipped text exactly, spaces included; the first match is the one replaced.
  const char* find;     // in race_truck_1.toml
  const char* replace;  // with this
  const char* key;      // the error names it
};

class VehicleTuningErrors : public ::testing::TestWithParam<BadEdit> {};

TEST_P(VehicleTuningErrors, NameTheFileAndTheKey) {
  std::ifstream in(kVehicles / "race_truck_1.toml");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t at = text.find(GetParam().find);
  // Stops here if the text is missing, since replacing at npos would throw and hide the real
  // cause.
  ASSERT_NE(at, std::string::npos) << "the shipped file changed: update the table";
  text.replace(at, std::string(GetParam().find).size(), GetParam().replace);
  TempDir dir;
  const std::filesystem::path file = dir / "broken_truck.toml";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is loaded.
  std::ofstream(file) << text;
  try {
    TruckTuning::Load(file);
    // FAIL returns from the test when loading succeeds. An exception of some other type is not
    // caught below and fails the test as well.
    FAIL() << "loaded a file with " << GetParam().what;
  } catch (const TuningError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    // The quotes are part of the search, so a key such as name has to appear as a key of its own
    // and cannot be matched by chance inside other words.
    EXPECT_NE(message.find(std::string("'") + GetParam().key + "'"), std::string::npos) << message;
  }
}

// The rows cover missing keys, wrong types, wrong array lengths, values out of range and one rule
// between two keys. A bad array component is reported under the key of the whole array. Renaming
// the camera section leaves all its keys missing, and the error is expected to name
// camera.distance.
INSTANTIATE_TEST_SUITE_P(
    VehicleTable, VehicleTuningErrors,
    ::testing::Values(BadEdit{"MissingKey", "torque = 2000", "", "engine.torque"},
                      BadEdit{"MissingName", "name = \"Mud Runner\"", "", "name"},
                      BadEdit{"EmptyName", "name = \"Mud Runner\"", "name = \"\"", "name"},
                      BadEdit{"TooLight", "mass = 1800", "mass = 18", "chassis.mass"},
                      BadEdit{"TopSpeedOutOfRange", "max_speed = 140", "max_speed = 4000", "engine.max_speed"},
                      BadEdit{"TextForANumber", "radius = 0.85", "radius = \"big\"", "wheels.radius"},
                      BadEdit{"YesForANumber", "stiffness = 14", "stiffness = true", "suspension.stiffness"},
                      BadEdit{"TwoOfThree", "size = [2.8, 0.7, 5.2]", "size = [2.8, 0.7]", "chassis.size"},
                      BadEdit{"ComponentOutOfRange", "inertia = [4440, 5406, 1734]", "inertia = [4440, -5, 1734]", "chassis.inertia"},
                      BadEdit{"RearLooserThanFront", "drift_rear = 0.9", "drift_rear = 0.5", "grip.drift_rear"},
                      BadEdit{"WholeSectionMissing", "[camera]", "[kamera]", "camera.distance"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(VehicleTuning, UnreadableFileIsAnErrorNamingTheFile) {
  TempDir dir;
  const std::filesystem::path file = dir / "garbled.toml";
  // Neither the string nor the section header is closed, so parsing itself fails. No key can be
  // blamed, and the test asks just for the file's name.
  std::ofstream(file) << "name = \"half\n[chassis\n";
  try {
    TruckTuning::Load(file);
    FAIL() << "loaded a garbled file";
  } catch (const TuningError& e) {
    EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
  }
}

TEST(VehicleTuning, EveryShippedTruckLoadsAndHandlesDifferently) {
  const char* required[] = {"race_truck_1", "race_truck_2", "race_truck_3", "race_truck_4",
                            "race_opponent_1", "race_opponent_2", "race_opponent_3", "race_opponent_4",
                            "combat_truck_1", "combat_truck_2", "stunt_truck"};
  // A set keeps equal entries once, so two trucks that agree in all five values would leave 10
  // entries for 11 names. Sharing some of the values is allowed.
  std::set<std::tuple<float, float, float, float, float>> handling;
  for (const char* name : required) {
    SCOPED_TRACE(name);
    const TruckTuning t = TruckTuning::Load(kVehicles / (std::string(name) + ".toml"));
    handling.insert({t.mass, t.engineTorque, t.maxSpeed, t.frictionSlip, t.suspensionStiffness});
  }
  EXPECT_EQ(handling.size(), std::size(required)) << "two templates drive alike";
}

}  // namespace
}  // namespace mt::test
