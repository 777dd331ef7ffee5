/*
 * Sets normal time speed, records the device tier, then loads the menu through a delayed call by
 * name.
 */
#include "startup/SplashScene.h"

#include "platform/core/Engine.h"
#include "startup/DeviceTier.h"
#include "startup/SceneIndex.h"

namespace mt {

// Invoke in Start finds the method by this name, so both strings must match.
SplashScene::SplashScene() { DefineRoutine("nextscene", &SplashScene::nextscene); }

void SplashScene::Start() {
  engine().time().setTimeScale(1.0f);
  RecordDeviceTier(engine());
  Invoke("nextscene", kMenuDelaySeconds);
}

void SplashScene::nextscene() { engine().LoadScene(kSceneMainMenu); }

}  // namespace mt
