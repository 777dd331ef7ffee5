#include "platform/desktop/input/SceneRoutines.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/PlayerDriver.h"
#include "platform/vehicle/CarController.h"

namespace engine::desktop {

bool CallSceneRoutine(Scene& scene, std::string_view name) {
  for (const auto& object : scene.objects()) {
    if (object->destroyed() || !object->activeInHierarchy()) continue;
    for (const auto& component : object->components())
      if (component->isActiveAndEnabled() && component->HasRoutine(name)) return component->CallRoutine(name);
  }
  return false;
}

bool DrivingNow(Scene& scene) {
  if (scene.engine().time().timeScale() <= 0.0f) return false;
  for (PlayerDriver* driver : scene.FindObjectsOfType<PlayerDriver>())
    // A truck the player cannot steer (before the lights, after the finish) leaves the keys and
    // the pad to the menus on the screen: the result screen, the prompts.
    if (driver->isActiveAndEnabled() && driver->target() && driver->target()->canControl) return true;
  return false;
}

void GoBack(Scene& scene) {
  const bool paused = scene.engine().time().timeScale() <= 0.0f;
  if (paused && CallSceneRoutine(scene, "ResumeGame")) return;
  if (CallSceneRoutine(scene, "Back")) return;
  if (!paused) CallSceneRoutine(scene, "PauseGame");
}

}  // namespace engine::desktop
