/*
 * Sets the far clip plane of the camera on its own object once at start, by the device's memory.
 */
#include "startup/CameraFarScript.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/Renderers.h"
#include "startup/DeviceTier.h"

namespace mt {

void CameraFarScript::Start() {
  auto* camera = gameObject().GetComponent<engine::Camera>();
  if (!camera) {
    engine::log::Warn("CameraFarScript on '", gameObject().name(), "' has no camera beside it");
    return;
  }
  // Memory exactly at the limit still takes SetMinFar.
  camera->farClipPlane = engine().systemMemoryMb() <= kFarPlaneMemoryMb ? SetMinFar : SetMaxFar;
}

}  // namespace mt
