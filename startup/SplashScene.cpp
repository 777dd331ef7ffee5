#include "startup/SplashScene.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "startup/DeviceTier.h"
#include "startup/SaveKeys.h"
#include "startup/SceneIndex.h"

namespace mt {

SplashScene::SplashScene() { DefineRoutine("nextscene", &SplashScene::nextscene); }

void SplashScene::Start() {
  engine().time().setTimeScale(1.0f);
  const int memory = engine().systemMemoryMb();
  const int tier = DeviceTierForMemory(memory);
  store().SetInt(keys::kLowerDvc, tier);
  engine::log::Info("device: ", memory, " MB of memory, tier ", tier);
  Invoke("nextscene", kMenuDelaySeconds);
}

void SplashScene::nextscene() { engine().LoadScene(kSceneMainMenu); }

}  // namespace mt
