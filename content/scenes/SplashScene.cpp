#include "content/scenes/SplashScene.h"

#include "content/common/BasicObjects.h"
#include "platform/core/Scene.h"
#include "platform/ui/Widgets.h"
#include "startup/SplashScene.h"

namespace mt::content {

void BuildSplashScene(engine::Scene& scene) {
  MakeCamera(scene, "Main Camera");
  engine::GameObject& card = MakeUiPanel(scene, "SplashCard", nullptr, {0.5f, 0.5f}, {0, 0}, engine::kReferenceCanvas,
                                         glm::vec4(0.08f, 0.09f, 0.12f, 1.0f));
  MakeUiText(scene, "Title", &card.transform(), {0.5f, 0.55f}, {900, 120}, "MONSTER TRUCK", 96.0f);
  MakeUiText(scene, "Subtitle", &card.transform(), {0.5f, 0.4f}, {900, 60}, "Loading...", 32.0f);
  scene.CreateObject("SplashScene").AddComponent<SplashScene>();
}

}  // namespace mt::content
