/*
 * Ties the index and name of the splash, main menu and gameplay scenes to the builder that fills
 * each one, given the Scene to fill.
 */
#include "content/SceneTable.h"

#include "content/MenuScene.h"
#include "content/SplashSceneBuilder.h"
#include "content/gameplay/GameplayScene.h"
#include "platform/core/Engine.h"
#include "startup/SceneIndex.h"

namespace mt::content {

void RegisterScenes(engine::Engine& engine) {
  engine.RegisterScene(kSceneSplash, kSceneNameSplash, BuildSplashScene);
  engine.RegisterScene(kSceneMainMenu, kSceneNameMainMenu, BuildMenuScene);
  engine.RegisterScene(kSceneGameplay, kSceneNameGameplay, [](engine::Scene& scene) { BuildGameplayScene(scene); });
}

}  // namespace mt::content
