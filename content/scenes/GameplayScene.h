#pragma once
// Scene 2, the gameplay scene of race, combat and xtreme events.
#include <filesystem>

namespace engine {
class Scene;
}

namespace mt::content {

/// Where the scene's data comes from.
struct GameplayData {
  std::filesystem::path levels, hud, texts, vehicles, locations;
  /// The folders of one data folder: levels/, hud/, texts/, vehicles/ and locations.json.
  static GameplayData In(const std::filesystem::path& dataDir);
};

/// Builds the scene from the game's data folder.
void BuildGameplayScene(engine::Scene& scene);
/// Builds it from other data; bad data is a ContentError naming the file and the key.
void BuildGameplayScene(engine::Scene& scene, const GameplayData& data);

}  // namespace mt::content
