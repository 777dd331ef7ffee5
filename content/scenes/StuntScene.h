#pragma once
// Scene 3, the stunt scene: the stunt courses, the race trucks with the stunt rules, the shared
// location scenery and the stunt HUD.
#include <filesystem>

namespace engine {
class Scene;
}

namespace mt::content {

/// Where the scene's data comes from.
struct StuntData {
  std::filesystem::path courses, hud, texts, vehicles, locations;
  /// The folders of one data folder: stunt/, hud/, texts/, vehicles/ and locations.json.
  static StuntData In(const std::filesystem::path& dataDir);
};

/// Builds the scene from the game's data folder.
void BuildStuntScene(engine::Scene& scene);
/// Builds it from other data; bad data is a ContentError naming the file and the key.
void BuildStuntScene(engine::Scene& scene, const StuntData& data);

}  // namespace mt::content
