#include "content/SceneTable.h"

#include "content/MenuScene.h"
#include "content/SplashSceneBuilder.h"
#include "platform/core/Engine.h"
#include "startup/SceneIndex.h"

namespace mt::content {

void RegisterScenes(engine::Engine& engine) {
  engine.RegisterScene(kSceneSplash, kSceneNameSplash, BuildSplashScene);
  engine.RegisterScene(kSceneMainMenu, kSceneNameMainMenu, BuildMenuScene);
}

}  // namespace mt::content
