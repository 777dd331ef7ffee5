#pragma once
// Scene 1, the main menu and garage.
#include <filesystem>

namespace engine {
class Scene;
}

namespace mt::content {

/// Where the scene's data comes from.
struct MenuSceneData {
  std::filesystem::path levels, stunt, hud, texts, vehicles, garage;
  std::filesystem::path weapons;
  /// The folders of one data folder: levels/, stunt/, hud/, texts/, vehicles/, menu/garage.json
  /// and weapons/weapons.json.
  static MenuSceneData In(const std::filesystem::path& dataDir);
};

/// Builds the scene from the game's data folder.
void BuildMenuScene(engine::Scene& scene);
/// Builds it from other data; bad data is a ContentError naming the file and the key.
void BuildMenuSceneFrom(engine::Scene& scene, const MenuSceneData& data);

}  // namespace mt::content
