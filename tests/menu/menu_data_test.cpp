// A damaged garage file or menu HUD file stops the menu's build with a line that names the file
// and the key, before anything is half made.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/common/ContentError.h"
#include "content/scenes/MenuHudFields.h"
#include "content/scenes/MenuScene.h"
#include "platform/core/Paths.h"
#include "platform/core/Scene.h"
#include "startup/SceneIndex.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SceneBuildError.h"

namespace mt::content {
namespace {

using Json = nlohmann::json;

// Each case copies the data folder, spoils one JSON file in the copy through a callback, builds
// the main menu scene from it and compares the file and key held by the resulting error. The
// Damage table supplies the cases and one parameterised test runs the same steps on each. A
// separate test reads the HUD files as they are and gathers their widget names, nested children
// included, into a single map to catch duplicates.
struct Damage {
  const char* what;
  const char* file;  // in the data folder
  std::function<void(Json&)> spoil;
  const char* key;   // the key the message names
};

// Returns the error that stopped the build, or an empty optional when the build went through,
// which the test below treats as a failure.
std::optional<ContentError> BuildError(const std::filesystem::path& dir) {
  return test::SceneBuildError(kSceneMainMenu, "MainMenu",
                               [&](engine::Scene& scene) { BuildMenuSceneFrom(scene, MenuSceneData::In(dir)); });
}

/// Renames the widget `from` wherever it sits in a list of widgets.
void Rename(Json& widgets, const std::string& from, const std::string& to) {
  // Iterating by reference makes the rename land in the caller's document. Children are searched
  // even under a widget that was itself renamed.
  for (Json& w : widgets) {
    if (w["name"] == from) w["name"] = to;
    if (w.contains("children")) Rename(w["children"], from, to);
  }
}

class MenuDamagedData : public testing::TestWithParam<Damage> {};

TEST_P(MenuDamagedData, TheBuildStopsNamingTheFileAndTheKey) {
  test::TempDir dir;
  // The whole folder is copied because the build takes garage, weapon and HUD files from it, and
  // the real data must stay as it is.
  std::filesystem::copy(engine::DataDir(), dir.path(), std::filesystem::copy_options::recursive);
  const std::filesystem::path file = dir / GetParam().file;
  Json json = Json::parse(std::ifstream(file));
  GetParam().spoil(json);
  // The temporary stream closes at the end of this statement, so the spoiled text is on disk
  // before the build reads it.
  std::ofstream(file) << json.dump(1);
  const auto error = BuildError(dir.path());
  // Has to be an ASSERT: the next lines dereference the optional.
  ASSERT_TRUE(error) << "the damaged data was taken";
  EXPECT_EQ(error->file(), file);
  EXPECT_EQ(error->key(), GetParam().key) << error->what();
}

// Indices in the expected keys count from zero, so raceTrucks[1] is the second truck. Wrong list
// lengths are reported under the bare list name: erase(4) drops the fifth weapon, leaving four.
// The renamed widgets expect an empty key, and the unknown weapon name is reported as the name
// itself, not its path.
INSTANTIATE_TEST_SUITE_P(
    Files, MenuDamagedData,
    testing::Values(
        Damage{"a truck out of the game's order", "menu/garage.json",
               [](Json& j) { j["raceTrucks"][1]["file"] = "race_truck_3"; }, "raceTrucks[1].file"},
        Damage{"a stat above full", "menu/garage.json", [](Json& j) { j["raceTrucks"][0]["stats"][2] = 1.5; },
               "raceTrucks[0].stats"},
        Damage{"a truck missing", "menu/garage.json", [](Json& j) { j["raceTrucks"].erase(3); }, "raceTrucks"},
        Damage{"a negative price", "menu/garage.json", [](Json& j) { j["combatTrucks"][1]["price"] = -5; },
               "combatTrucks[1].price"},
        Damage{"five locations", "menu/garage.json", [](Json& j) { j["locations"].erase(5); }, "locations"},
        Damage{"a misspelt key", "menu/garage.json", [](Json& j) { j["rampDegreesPerSecnd"] = 20; }, "rampDegreesPerSecnd"},
        Damage{"a bound widget renamed", "hud/menu_garage.json",
               [](Json& j) { Rename(j["widgets"], "raceplayBtn", "PlayTruck"); }, ""},
        Damage{"weapons out of the saved keys' order", "weapons/weapons.json",
               [](Json& j) { j["weapons"][1]["equipKey"] = "autogun"; }, "weapons[1].equipKey"},
        Damage{"more starting rounds than the weapon holds", "weapons/weapons.json",
               [](Json& j) { j["weapons"][3]["startAmmo"] = 999; }, "weapons[3].startAmmo"},
        Damage{"four weapons", "weapons/weapons.json", [](Json& j) { j["weapons"].erase(4); }, "weapons"},
        Damage{"a bought weapon for nothing", "weapons/weapons.json", [](Json& j) { j["weapons"][2]["price"] = 0; },
               "weapons[2].price"},
        Damage{"a weapon name no text has", "weapons/weapons.json",
               [](Json& j) { j["weapons"][0]["name"] = "weapon.noSuchGun"; }, "weapon.noSuchGun"},
        Damage{"a tyre without a price", "menu/garage.json", [](Json& j) { j["tyrePrices"].erase(5); }, "tyrePrices"},
        Damage{"a weapon button renamed", "hud/menu_garage.json",
               [](Json& j) { Rename(j["widgets"], "GunBtn[3]", "LauncherButton"); }, ""},
        Damage{"a button calling nothing", "hud/menu_main.json",
               [](Json& j) { j["widgets"][0]["children"][0]["children"][2]["onClick"] = "NoSuchRoutine"; },
               "widgets[0].children[0].children[2].onClick"}),
    [](const testing::TestParamInfo<Damage>& info) {
      std::string name = info.param.what;
      // GoogleTest accepts only letters, digits and underscores here, so "a stat above full"
      // becomes "a_stat_above_full".
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST(MenuHudFiles, NameEveryWidgetOnceAcrossTheMenu) {
  // The screens and panels are shown and hidden by name: a second widget of the same name in
  // another file would be switched in its place.
  std::map<std::string, std::string> seen;
  // A std::function, because the lambda has to call itself for the children.
  std::function<void(const Json&, const std::string&)> walk = [&](const Json& widgets, const std::string& file) {
    for (const Json& w : widgets) {
      // emplace keeps an existing entry, so on a clash the message can name the file that had the
      // widget first.
      const auto [at, fresh] = seen.emplace(w["name"].get<std::string>(), file);
      EXPECT_TRUE(fresh) << w["name"] << " is in " << at->second << " and " << file;
      if (w.contains("children")) walk(w["children"], file);
    }
  };
  for (const std::string& file : MenuHudFiles())
    walk(Json::parse(std::ifstream(engine::DataDir() / "hud" / (file + ".json")))["widgets"], file);
  // Guards against passing on nothing: with no widgets read, no name could clash.
  EXPECT_GT(seen.size(), 100u);
}

}  // namespace
}  // namespace mt::content
