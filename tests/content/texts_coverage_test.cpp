// Every player-facing label of the menu and the events has its text in every language: the
// captions and placeholders of the HUD files, the location names of the garage file, the
// captions the scene builders ask for by name, and the result headlines. A HUD text shown as it
// stands may hold no words, unless the game writes that widget before it is seen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/scenes/GameplayHudFields.h"
#include "content/scenes/MenuHudFields.h"
#include "content/scenes/StuntHudFields.h"
#include "platform/core/Paths.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json Read(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

/// A caption key and where it is used, for the report.
struct Use {
  std::string key;
  std::string where;
};

void CaptionsIn(const json& node, const std::string& file, std::vector<Use>& uses, std::vector<Use>& words) {
  if (node.is_array()) {
    for (const json& child : node) CaptionsIn(child, file, uses, words);
    return;
  }
  if (!node.is_object()) return;
  const std::string widget = node.value("name", std::string("?"));
  for (const char* field : {"caption", "placeholder"})
    if (node.contains(field) && node[field].is_string()) uses.push_back({node[field], file + " " + widget});
  if (node.contains("text") && node["text"].is_string()) words.push_back({node["text"], file + " " + widget});
  for (const auto& [key, child] : node.items())
    if (child.is_structured()) CaptionsIn(child, file, uses, words);
}

/// The caption keys the scene builders ask for by name: Caption(language, "key", ...).
void CaptionsInCode(const fs::path& folder, std::vector<Use>& uses) {
  const std::regex call(R"re(Caption\([^,()]*,\s*"([^"]+)")re");
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".cpp") continue;
    std::ifstream in(entry.path());
    std::stringstream code;
    code << in.rdbuf();
    const std::string text = code.str();
    for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it)
      uses.push_back({(*it)[1], entry.path().filename().string()});
  }
}

bool HasWords(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) || c >= 0x80; });
}

/// The widgets whose text the game writes itself (bound to a manager's field).
std::set<std::string> WrittenByTheGame() {
  std::set<std::string> names;
  auto add = [&](const std::vector<std::string>& stems, auto expected) {
    for (const std::string& stem : stems)
      for (const std::string& widget : expected(stem)) names.insert("hud/" + stem + ".json " + widget);
  };
  add(mt::content::GameplayHudFiles(), mt::content::ExpectedWidgets);
  add(mt::content::StuntHudFiles(), mt::content::StuntExpectedWidgets);
  add(mt::content::MenuHudFiles(), mt::content::ExpectedMenuWidgets);
  return names;
}

TEST(Texts, EveryPlayerFacingLabelHasATextInEveryLanguage) {
  const fs::path data = engine::DataDir();
  std::vector<Use> uses, words;
  for (const auto& entry : fs::directory_iterator(data / "hud"))
    CaptionsIn(Read(entry.path()), "hud/" + entry.path().filename().string(), uses, words);
  const json garage = Read(data / "menu" / "garage.json");
  for (const json& location : garage.at("locations"))
    uses.push_back({location.at("caption"), "menu/garage.json locations"});
  CaptionsInCode(fs::path(MT_SOURCE_DIR) / "content", uses);
  // The place labels are asked for by number.
  for (const char* place : {"hud.place1", "hud.place2", "hud.place3", "hud.placeN"}) uses.push_back({place, "place labels"});
  ASSERT_GT(uses.size(), 100u) << "the HUD files were not found";

  std::string missing;
  int languages = 0;
  for (const auto& entry : fs::directory_iterator(data / "texts")) {
    const json texts = Read(entry.path());
    ++languages;
    const json& captions = texts.at("captions");
    for (const Use& use : uses) {
      const auto it = captions.find(use.key);
      if (it == captions.end() || !it->is_string() || it->get<std::string>().empty())
        missing += "\n  " + entry.path().filename().string() + ": \"" + use.key + "\" (" + use.where + ")";
    }
    for (const char* headline : {"missionComplete", "missionFailed"})
      if (texts.value(headline, std::string()).empty()) missing += "\n  " + entry.path().filename().string() + ": " + headline;
  }
  EXPECT_GE(languages, 3);
  EXPECT_EQ(missing, "") << "labels without a text:" << missing;

  const std::set<std::string> written = WrittenByTheGame();
  std::string untranslated;
  for (const Use& w : words)
    if (HasWords(w.key) && !written.count(w.where)) untranslated += "\n  " + w.where + ": \"" + w.key + "\"";
  EXPECT_EQ(untranslated, "") << "words shown as they stand, in one language only:" << untranslated;
}

}  // namespace
