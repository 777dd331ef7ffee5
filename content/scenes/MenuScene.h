#pragma once
namespace engine {
class Scene;
}

namespace mt::content {

/// Scene 1, the main menu and garage.
void BuildMenuScene(engine::Scene& scene);

}  // namespace mt::content
