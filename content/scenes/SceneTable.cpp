/*
 * Hands the engine one builder for each of the four scenes, under its index and name.
 */
#include "content/scenes/SceneTable.h"

#include "content/scenes/GameplayScene.h"
#include "content/scenes/MenuScene.h"
#include "content/scenes/SplashScene.h"
#include "content/scenes/StuntScene.h"
#include "platform/core/Engine.h"
#include "startup/SceneIndex.h"

namespace mt::content {

void RegisterScenes(engine::Engine& engine) {
  engine.RegisterScene(kSceneSplash, kSceneNameSplash, BuildSplashScene);
  engine.RegisterScene(kSceneMainMenu, kSceneNameMainMenu, BuildMenuScene);
  // The lambda settles on the call with the scene alone; BuildStuntScene, for one, also has an
  // overload that takes its data paths.
  engine.RegisterScene(kSceneGameplay, kSceneNameGameplay, [](engine::Scene& scene) { BuildGameplayScene(scene); });
  engine.RegisterScene(kSceneStunt, kSceneNameStunt, [](engine::Scene& scene) { BuildStuntScene(scene); });
}

}  // namespace mt::content
