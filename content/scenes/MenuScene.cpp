#include "content/scenes/MenuScene.h"

#include "content/common/BasicObjects.h"
#include "platform/core/Scene.h"
#include "startup/CameraFarScript.h"

namespace mt::content {

void BuildMenuScene(engine::Scene& scene) {
  engine::GameObject& camera = MakeCamera(scene, "Main Camera");
  camera.AddComponent<CameraFarScript>();
}

}  // namespace mt::content
