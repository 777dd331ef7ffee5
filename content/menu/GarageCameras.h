#pragma once
// The garage's camera views: the orbit camera the garage opens on (a mouse drag turns it round
// the ramp), the camera that eases between the main, tyre, paint and weapon views, the targets
// of those moves, and the ramp whose turn the menu starts and stops.
namespace engine {
class Scene;
}
namespace mt {
class MainMenuManager;
}

namespace mt::content {

/// Needs the garage built (its "Main Camera" and "GarageRamp"); fills the manager's camera fields.
void BuildGarageCameras(engine::Scene& scene, MainMenuManager& menu);

}  // namespace mt::content
