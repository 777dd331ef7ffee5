#include "platform/desktop/input/SceneRoutines.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/PlayerDriver.h"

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
    if (driver->isActiveAndEnabled() && driver->target()) return true;
  return false;
}

void GoBack(Scene& scene) {
  const bool paused = scene.engine().time().timeScale() <= 0.0f;
  if (paused && CallSceneRoutine(scene, "ResumeGame")) return;
  if (CallSceneRoutine(scene, "Back")) return;
  if (!paused) CallSceneRoutine(scene, "PauseGame");
}

}  // namespace engine::desktop
