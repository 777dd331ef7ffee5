// Every entry of every HUD binding table against the shipped HUD files: the widget is in its
// file with the entry's kind, and once the shipped scene is built the member holds exactly that
// widget. A manager never has one widget bound twice as the same kind, nor one member twice.
#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "audio/AudioManager.h"
#include "content/scenes/GameplayHudFields.h"
#include "content/scenes/GameplayScene.h"
#include "content/scenes/MenuHudFields.h"
#include "content/scenes/MenuScene.h"
#include "content/scenes/StuntHudFields.h"
#include "content/scenes/StuntScene.h"
#include "gameplay/GManger.h"
#include "menu/MainMenuManager.h"
#include "menu/MenuScreens.h"
#include "platform/core/Paths.h"
#include "platform/core/Scene.h"
#include "platform/text/RtlText.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "race/LapTimeManager.h"
#include "stunt/Stunt_gManager.h"
#include "startup/SceneIndex.h"
#include "tests/support/EngineFixture.h"

namespace mt::content {
namespace {

/// A widget of a shipped HUD file and the names from its file's top level down to it.
struct FileWidget {
  // A copy of the widget's entry, including its children.
  nlohmann::json json;
  // Begins with the top-level name and ends with the widget's own, for example a panel's name
  // followed by the label inside it.
  std::vector<std::string> path;
};

// Walks the whole tree and goes on below and beyond a match, so a name used twice gives two
// results and the caller can object. The path is passed by value, which keeps siblings from seeing
// each other's names.
void Collect(const nlohmann::json& widgets, const std::string& name, std::vector<std::string> path,
             std::vector<FileWidget>& found) {
  for (const nlohmann::json& w : widgets) {
    std::vector<std::string> here = path;
    here.push_back(w.at("name").get<std::string>());
    if (here.back() == name) found.push_back({w, here});
    if (w.contains("children")) Collect(w["children"], name, here, found);
  }
}

// Parses a file on first use and keeps it for the rest of the run, since each table entry asks for
// its file again. Adding to a map does not move its entries, so references returned earlier stay
// valid.
const nlohmann::json& HudFileJson(const std::string& stem) {
  static std::map<std::string, nlohmann::json> files;
  auto it = files.find(stem);
  if (it == files.end())
    it = files.emplace(stem, nlohmann::json::parse(std::ifstream(engine::DataDir() / "hud" / (stem + ".json")))).first;
  return it->second;
}

bool Adds(const nlohmann::json& w, const std::string& component) {
  // A widget without the list adds nothing, which is an ordinary case and not an error.
  if (!w.contains("adds")) return false;
  for (const auto& extra : w["adds"])
    if (extra == component) return true;
  return false;
}

/// What the file says the widget is, against the kind the table wants.
bool FileHasKind(const nlohmann::json& w, WidgetKind kind) {
  // Most kinds follow from the type alone. Shaped text also needs the RtlText extra, mobile
  // buttons are recognised by their extra whatever the type, and a plain object accepts any
  // widget.
  const std::string type = w.at("type").get<std::string>();
  switch (kind) {
    case WidgetKind::Object: return true;
    case WidgetKind::Text: return type == "text";
    case WidgetKind::ShapedText: return type == "text" && Adds(w, "RtlText");
    case WidgetKind::Image: return type == "image" || type == "panel" || type == "button";  // a button draws its picture
    case WidgetKind::Button: return type == "button";
    case WidgetKind::Toggle: return type == "toggle";
    case WidgetKind::Slider: return type == "slider";
    case WidgetKind::MobileButtons: return Adds(w, "MobileButtons");
  }
  return false;
}

/// The object the scene made for the widget at `path` (top-level widgets have no parent).
const engine::GameObject* Built(const engine::Scene& scene, const std::vector<std::string>& path) {
  const engine::GameObject* found = nullptr;
  for (const auto& obj : scene.objects()) {
    // Starts from root objects with the first name of the path, because a widget's name may also
    // occur deeper in the scene.
    if (obj->transform().parent() || obj->name() != path.front()) continue;
    const engine::GameObject* at = obj.get();
    for (std::size_t k = 1; at && k < path.size(); ++k) {
      // Goes down one name at a time. When no child has the wanted name this stays null, which
      // ends the walk for this root, and the search continues with the next one.
      const engine::GameObject* next = nullptr;
      for (const engine::Transform* child : at->transform().children())
        if (child->gameObject().name() == path[k]) next = &child->gameObject();
      at = next;
    }
    if (at) {
      // The search does not stop at the first hit, so a second object answering to the same path
      // is reported here.
      EXPECT_EQ(found, nullptr) << "two objects made for one widget";
      found = at;
    }
  }
  return found;
}

// A reference to an object is the answer itself, while one to a component leads to the object
// carrying it. The choice is made at compile time, so neither branch has to compile for the
// other's type. An unset reference gives null.
template <class W>
const engine::GameObject* ObjectOf(const engine::Ref<W>& ref) {
  if constexpr (std::is_same_v<W, engine::GameObject>) return ref.get();
  else return ref ? &ref->gameObject() : nullptr;
}

/// What a member holds, as the widget object.
template <class M>
struct HeldObject {
  // Used as a visitor: one overload takes a plain member, the other a slot in a list.
  const M& m;
  template <class W>
  const engine::GameObject* operator()(engine::Ref<W> M::*field) const {
    return ObjectOf(m.*field);
  }
  template <class W>
  const engine::GameObject* operator()(const ListSlot<M, W>& slot) const {
    const auto& list = m.*slot.list;
    // A list that is too short gives null instead of a read past its end, and the comparison with
    // the built widget then fails with the entry's name.
    return slot.index < list.size() ? ObjectOf(list[slot.index]) : nullptr;
  }
};

// The visitor keeps only a reference to the manager, which is enough because it is gone when this
// call returns.
template <class M>
const engine::GameObject* Held(const M& manager, const HudMember<M>& member) {
  return std::visit(HeldObject<M>{manager}, member);
}

// Checks a table in two passes: first each entry against the file and the built scene, then the
// entries against one another. A fatal check ends the work on this table only, and the calling
// test goes on to its next one.
template <class M>
void CheckTable(const std::string& who, const std::vector<HudField<M>>& table, const M& manager,
                const engine::Scene& scene) {
  ASSERT_FALSE(table.empty()) << who;
  for (const HudField<M>& field : table) {
    SCOPED_TRACE(who + ": " + field.file + ".json '" + field.widget + "'");
    std::vector<FileWidget> found;
    Collect(HudFileJson(field.file).at("widgets"), field.widget, {}, found);
    // None means that the widget is missing, and two would leave it open which of them the entry
    // means. Fatal, as the lines below use the first result.
    ASSERT_EQ(found.size(), 1u) << "the widget must be in its file once";
    EXPECT_TRUE(FileHasKind(found[0].json, field.kind)) << "must be a " << KindName(field.kind) << " widget";
    const engine::GameObject* built = Built(scene, found[0].path);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(Held(manager, field.member), built) << "the member holds another widget";
  }
  // Compares each pair once: a table of 4 entries gives 6 comparisons.
  for (std::size_t a = 0; a < table.size(); ++a)
    for (std::size_t b = a + 1; b < table.size(); ++b) {
      SCOPED_TRACE(who + ": '" + table[a].widget + "' and '" + table[b].widget + "'");
      // All three parts must match to count as a repeat. One widget may therefore fill two members
      // of different kinds, such as its object and its text.
      EXPECT_FALSE(table[a].file == table[b].file && table[a].widget == table[b].widget &&
                   table[a].kind == table[b].kind)
          << "one widget bound twice as the same kind";
      // Two members are equal only when they hold the same alternative, plain member or list slot,
      // with the same value.
      EXPECT_FALSE(table[a].member == table[b].member) << "one member bound twice";
    }
}

// Builds the scene from the shipped data and runs no frame, so the members are compared as the
// builder left them.
TEST(HudBindingTables, EveryEntryHoldsItsWidgetOfTheShippedFiles) {
  test::EngineFixture f;
  engine::Scene& scene = f.Load([](engine::Scene& s) { BuildGameplayScene(s); }, kSceneGameplay);
  auto* gm = scene.FindObjectOfType<GManger>(true);
  auto* clock = scene.FindObjectOfType<LapTimeManager>(true);
  auto* audio = scene.FindObjectOfType<AudioManager>(true);
  ASSERT_TRUE(gm && clock && audio);
  CheckTable("GManger", GMangerHudFields(), *gm, scene);
  CheckTable("LapTimeManager", LapTimeManagerHudFields(), *clock, scene);
  CheckTable("AudioManager", AudioManagerHudFields(), *audio, scene);
}

// The table check opens whichever file an entry names, so it would accept one that the scene does
// not list. This test closes that gap.
TEST(HudBindingTables, EveryTableLivesInTheSceneHudFiles) {
  const auto& stems = GameplayHudFiles();
  auto inFiles = [&](const std::string& file) { return std::find(stems.begin(), stems.end(), file) != stems.end(); };
  for (const auto& field : GMangerHudFields()) EXPECT_TRUE(inFiles(field.file)) << field.widget;
  for (const auto& field : LapTimeManagerHudFields()) EXPECT_TRUE(inFiles(field.file)) << field.widget;
  for (const auto& field : AudioManagerHudFields()) EXPECT_TRUE(inFiles(field.file)) << field.widget;
}

TEST(HudBindingTables, EveryMenuEntryHoldsItsWidgetOfTheShippedFiles) {
  test::EngineFixture f;
  engine::Scene& scene = f.Load([](engine::Scene& s) { BuildMenuScene(s); }, kSceneMainMenu);
  auto* menu = scene.FindObjectOfType<MainMenuManager>(true);
  auto* screens = scene.FindObjectOfType<MenuScreens>(true);
  ASSERT_TRUE(menu && screens);
  // The menu's bindings are split between two components, and each has a table of its own.
  CheckTable("MainMenuManager", MainMenuManagerHudFields(), *menu, scene);
  CheckTable("MenuScreens", MenuScreensHudFields(), *screens, scene);
}

TEST(HudBindingTables, EveryMenuTableLivesInTheMenuHudFiles) {
  const auto& stems = MenuHudFiles();
  auto inFiles = [&](const std::string& file) { return std::find(stems.begin(), stems.end(), file) != stems.end(); };
  for (const auto& field : MainMenuManagerHudFields()) EXPECT_TRUE(inFiles(field.file)) << field.widget;
  for (const auto& field : MenuScreensHudFields()) EXPECT_TRUE(inFiles(field.file)) << field.widget;
}

TEST(HudBindingTables, EveryStuntEntryHoldsItsWidgetOfTheShippedFiles) {
  test::EngineFixture f;
  engine::Scene& scene = f.Load([](engine::Scene& s) { BuildStuntScene(s); }, kSceneStunt);
  auto* gm = scene.FindObjectOfType<Stunt_gManager>(true);
  auto* audio = scene.FindObjectOfType<AudioManager>(true);
  ASSERT_TRUE(gm && audio);
  CheckTable("Stunt_gManager", StuntManagerHudFields(), *gm, scene);
  // The audio manager is bound through a separate table here, as the stunt scene has its own HUD
  // files.
  CheckTable("AudioManager (stunt)", StuntAudioHudFields(), *audio, scene);
}

TEST(HudBindingTables, EveryStuntTableLivesInTheStuntHudFiles) {
  const auto& stems = StuntHudFiles();
  auto inFiles = [&](const std::string& file) { return std::find(stems.begin(), stems.end(), file) != stems.end(); };
  for (const auto& field : StuntManagerHudFields()) EXPECT_TRUE(inFiles(field.file)) << field.widget;
  for (const auto& field : StuntAudioHudFields()) EXPECT_TRUE(inFiles(field.file)) << field.widget;
}

}  // namespace
}  // namespace mt::content
