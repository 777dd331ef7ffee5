#pragma once
// Registers every scene of the game with its builder, by build index and name.
namespace engine {
class Engine;
}

namespace mt::content {

void RegisterScenes(engine::Engine& engine);

}  // namespace mt::content
