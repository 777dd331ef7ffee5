#pragma once
// Scene 2, the gameplay scene of race, combat and xtreme events.
#include <filesystem>

namespace engine {
class Scene;
}

namespace mt::content {

/// Builds the scene from the game's data folder.
void BuildGameplayScene(engine::Scene& scene);
/// Builds it from another data folder (levels/, hud/, texts/, vehicles/, locations.json);
/// bad data is a ContentError naming the file and the key.
void BuildGameplayScene(engine::Scene& scene, const std::filesystem::path& dataDir);

}  // namespace mt::content
