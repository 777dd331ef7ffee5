/*
 * Carries its object along with the followed truck, leaving it in place when there is none.
 */
#include "content/scenes/BackViewMount.h"

#include "platform/core/GameObject.h"
#include "platform/vehicle/DrivingCamera.h"

namespace mt::content {

void BackViewMount::LateUpdate() {
  engine::GameObject* truck = follow ? follow->playerCar.get() : nullptr;
  if (!truck) return;
  const engine::Transform& t = truck->transform();
  const glm::vec3 eye = t.position() + t.up() * 3.2f - t.forward() * 1.5f;
  // The half turn is about the truck's own up axis, so the view tilts with the truck.
  transform().setPositionAndRotation(eye, t.rotation() * glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
}

}  // namespace mt::content
