#pragma once
// The routines the front end calls in a scene by name: pausing when the window loses focus or a
// pad is unplugged, and going back with Esc or the pad's B.
#include <string_view>

namespace engine {
class Scene;
}

namespace engine::desktop {

/// Runs `name` on the first active component of the scene that defines it; false when none does.
bool CallSceneRoutine(Scene& scene, std::string_view name);
/// A truck is being driven: the game clock runs and an active PlayerDriver has a truck the player
/// may steer now. Then the arrows drive; otherwise (menus, pause, countdown, result screen) they
/// move the UI focus.
bool DrivingNow(Scene& scene);
/// Esc / B away from the wheel: a paused game resumes ("ResumeGame"), anything else goes back
/// ("Back"), or pauses ("PauseGame") when the scene has no way back.
void GoBack(Scene& scene);

}  // namespace engine::desktop
