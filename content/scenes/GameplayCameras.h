#pragma once
// The gameplay cameras: the chase camera (with the far-plane script, the weather and the
// speed effect riding on it), the back view and the intro camera. The stunt scene takes the
// same chase camera and rain.
namespace engine {
class Scene;
class GameObject;
class DrivingCamera;
}
namespace mt {
class GManger;
}

namespace mt::content {

/// The chase rig "DrivingCamera" with its lens "Camera" under it, framed as players like it
/// (higher and further back than the truck's follow distance, easing on turns and jumps) and
/// kept out of the ground and the fences.
engine::DrivingCamera& MakeChaseCamera(engine::Scene& scene);
/// The rain ("Rainobj", switched off) under the chase rig; the rain location moves it onto the
/// lens when it starts. Its splashes on the road are as many as the device's tier affords.
engine::GameObject& MakeRain(engine::Scene& scene, engine::DrivingCamera& rig);
/// How many of the rain's splashes a device tier draws: all on tier 4 (and unknown tiers), fewer
/// on tier 3, a sprinkle on tier 1.
float RainSplashShareForTier(int tier);

void BuildCameras(engine::Scene& scene, GManger& gm);

}  // namespace mt::content
