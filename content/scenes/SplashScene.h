#pragma once
namespace engine {
class Scene;
}

namespace mt::content {

/// Scene 0: a camera, the title card and the splash component that records the device tier.
void BuildSplashScene(engine::Scene& scene);

}  // namespace mt::content
