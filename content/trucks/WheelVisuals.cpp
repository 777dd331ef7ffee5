#include "content/trucks/WheelVisuals.h"

#include "platform/core/GameObject.h"
#include "platform/vehicle/CarController.h"

namespace mt::content {

void WheelVisuals::LateUpdate() {
  if (!car_) car_ = gameObject().GetComponent<engine::CarController>();
  if (!car_) return;
  const auto& states = car_->wheels();
  for (std::size_t i = 0; i < wheels.size() && i < states.size(); ++i)
    if (wheels[i]) wheels[i]->transform().setPositionAndRotation(states[i].position, states[i].rotation);
}

}  // namespace mt::content
