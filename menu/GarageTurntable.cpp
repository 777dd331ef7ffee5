/*
 * Turns its object about the vertical axis at a rate independent of the frame rate.
 */
#include "menu/GarageTurntable.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace mt {

void GarageTurntable::Update() {
  // Wrapping keeps the float small, so precision holds.
  angle_ = std::fmod(angle_ + degreesPerSecond * time().deltaTime(), 360.0f);
  transform().setLocalRotation(glm::angleAxis(glm::radians(angle_), glm::vec3(0, 1, 0)));
}

}  // namespace mt
