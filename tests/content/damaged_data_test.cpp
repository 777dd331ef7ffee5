// Damaged data files: each case spoils one file of a copy of the game's data, and building the
// gameplay scene from it must fail with a load error that names the right file (or folder) and
// the key.
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/common/ContentError.h"
#include "content/scenes/GameplayScene.h"
#include "platform/core/Paths.h"
#include "platform/core/Scene.h"
#include "startup/SceneIndex.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SceneBuildError.h"

namespace mt::content {
namespace {

using Json = nlohmann::json;

// Checks that a fault in a data file stops the build of the gameplay scene with an error that
// points at it. A Damage row holds one fault and the place to be blamed; for each row the first
// test copies the data folder, lets Spoil edit or delete one file of the copy, and compares what
// BuildError returns with the row. The second test edits a TOML file as text, since Spoil handles
// JSON only. The order is copy, spoil, build, and the real data folder is only read.
struct Damage {
  const char* what;
  const char* file;                  // in the data folder
  std::function<void(Json&)> spoil;  // nullptr: the file is deleted
  const char* blamed;                // the file or folder the message names
  const char* key;                   // the key it names; empty for a problem of the folder
};

/// Builds the scene from the data in `dir`; the load error, or nothing.
std::optional<ContentError> BuildError(const std::filesystem::path& dir) {
  return test::SceneBuildError(kSceneGameplay, "Gameplay",
                               [&](engine::Scene& scene) { BuildGameplayScene(scene, GameplayData::In(dir)); });
}

void Spoil(const std::filesystem::path& file, const std::function<void(Json&)>& spoil) {
  if (!spoil) {
    std::filesystem::remove(file);
    return;
  }
  // The temporary input stream closes at the end of this statement, before the same file is opened
  // for writing.
  Json j = Json::parse(std::ifstream(file));
  spoil(j);
  // Opening for output empties the file first, so nothing of the old text remains; the stream is
  // flushed and closed at the end of the statement, before the scene is built.
  std::ofstream(file) << j.dump(1);
}

TEST(DamagedData, TheLoadErrorNamesTheFileAndTheKey) {
  // Assigning through j[key] overwrites a key that exists and adds one that does not, so a
  // misspelt key joins the file while the rest stays as it was. Expected keys are paths with
  // indices from 0: a fault in the third location is locations[2].fogg.
  const std::vector<Damage> cases = {
      // Texts.
      {"bad language number", "texts/en.json", [](Json& j) { j["language"] = 7; }, "texts/en.json", "language"},
      {"language with a fraction", "texts/fr.json", [](Json& j) { j["language"] = 2.5; }, "texts/fr.json", "language"},
      {"two files of one language", "texts/fr.json", [](Json& j) { j["language"] = 1; }, "texts/fr.json", "language"},
      {"a language file deleted", "texts/ar.json", nullptr, "texts", ""},
      {"misspelt key", "texts/de.json", [](Json& j) { j["missionComplet"] = "x"; }, "texts/de.json", "missionComplet"},
      {"caption that English lacks", "texts/es.json", [](Json& j) { j["captions"]["pause.extra"] = "x"; },
       "texts/es.json", "captions.pause.extra"},
      {"caption that is no text", "texts/en.json", [](Json& j) { j["captions"]["pause.title"] = 5; }, "texts/en.json",
       "captions.pause.title"},
      // Locations.
      {"misspelt key of a location", "locations.json", [](Json& j) { j["locations"][2]["fogg"] = 1; }, "locations.json",
       "locations[2].fogg"},
      {"misspelt key deeper down", "locations.json",
       [](Json& j) { j["locations"][0]["sky"]["zenit"] = {0.1, 0.2, 0.3}; }, "locations.json",
       "locations[0].sky.zenit"},
      {"location number with a fraction", "locations.json", [](Json& j) { j["locations"][1]["env"] = 1.5; },
       "locations.json", "locations[1].env"},
      {"unknown key at the top", "locations.json", [](Json& j) { j["palete"] = Json::object(); }, "locations.json",
       "palete"},
      {"fog as text", "locations.json", [](Json& j) { j["locations"][3]["fog"]["start"] = "near"; }, "locations.json",
       "locations[3].fog.start"},
      // HUD files.
      {"unknown key at the top of a HUD file", "hud/pause.json", [](Json& j) { j["widget"] = Json::array(); },
       "hud/pause.json", "widget"},
      {"misspelt key of a widget", "hud/loading.json", [](Json& j) { j["widgets"][0]["activ"] = false; },
       "hud/loading.json", "widgets[0].activ"},
      // Level files.
      {"unknown key at the top of a level file", "levels/laps.json", [](Json& j) { j["group "] = "laps"; },
       "levels/laps.json", "group "},
      {"length with a fraction", "levels/sprint.json", [](Json& j) { j["levels"][4]["length"] = 1700.5; },
       "levels/sprint.json", "levels[4].length"},
      {"count with a fraction", "levels/combat.json", [](Json& j) { j["levels"][2]["mines"] = 2.5; },
       "levels/combat.json", "levels[2].mines"},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.what);
    // A new copy for each row keeps one fault from hiding or adding to another.
    test::TempDir dir;
    std::filesystem::copy(engine::DataDir(), dir.path(), std::filesystem::copy_options::recursive);
    Spoil(dir / c.file, c.spoil);
    const std::optional<ContentError> error = BuildError(dir.path());
    // Stops the whole test on an empty result, before the lines below would dereference it.
    ASSERT_TRUE(error) << "built without an error";
    EXPECT_EQ(error->file(), dir / c.blamed) << error->what();
    EXPECT_EQ(error->key(), c.key) << error->what();
  }
}

TEST(DamagedData, ADamagedTruckFileIsALoadErrorNamingItAndTheKey) {
  test::TempDir dir;
  std::filesystem::copy(engine::DataDir(), dir.path(), std::filesystem::copy_options::recursive);
  const std::filesystem::path truck = dir / "vehicles/race_truck_2.toml";
  std::ifstream in(truck);
  // The extra parentheses round the first iterator keep this from being read as a function
  // declaration.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string mass = "mass = 1";
  ASSERT_NE(text.find(mass), std::string::npos);
  // Only the first digit of the number is matched, and the trailing # turns the rest of the line
  // into a TOML comment: mass = 1500, for example, would become mass = "heavy"  # 500.
  text.replace(text.find(mass), mass.size(), "mass = \"heavy\"  # ");
  std::ofstream(truck) << text;
  const std::optional<ContentError> error = BuildError(dir.path());
  ASSERT_TRUE(error);
  EXPECT_EQ(error->file(), truck);
  EXPECT_NE(std::string(error->what()).find("'chassis.mass'"), std::string::npos) << error->what();
}

}  // namespace
}  // namespace mt::content
