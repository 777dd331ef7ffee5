#include "content/scenes/SceneTable.h"

#include "content/scenes/GameplayScene.h"
#include "content/scenes/MenuScene.h"
#include "content/scenes/SplashScene.h"
#include "platform/core/Engine.h"
#include "startup/SceneIndex.h"

namespace mt::content {

void RegisterScenes(engine::Engine& engine) {
  engine.RegisterScene(kSceneSplash, kSceneNameSplash, BuildSplashScene);
  engine.RegisterScene(kSceneMainMenu, kSceneNameMainMenu, [](engine::Scene& scene) { BuildMenuScene(scene); });
  engine.RegisterScene(kSceneGameplay, kSceneNameGameplay, [](engine::Scene& scene) { BuildGameplayScene(scene); });
}

}  // namespace mt::content
