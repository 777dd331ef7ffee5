#pragma once
// The gameplay cameras: the driving camera (with the far-plane script, the weather and the
// speed effect riding on it), the back view and the intro camera.
namespace engine {
class Scene;
}
namespace mt {
class GManger;
}

namespace mt::content {

void BuildCameras(engine::Scene& scene, GManger& gm);

}  // namespace mt::content
