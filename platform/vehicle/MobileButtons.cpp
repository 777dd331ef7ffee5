/*
 * Copies the touch controls into the truck's input each frame; nitro is passed on before the
 * control-type check.
 */
#include "platform/vehicle/MobileButtons.h"

#include <algorithm>

#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSettings.h"

namespace engine {

void MobileButtons::Update() {
  CarController* truck = car.get();
  if (!truck) return;
  truck->nitroInput = nitroInput;
  const VehicleSettings& settings = VehicleSettings::Get();
  if (settings.controlType != ControlType::OnScreen) return;
  // The wheel takes precedence over tilt, and tilt over the buttons; left and right held equally
  // cancel out.
  const float steer = settings.useSteeringWheel ? steeringWheel : settings.useTiltSteering ? tilt : right - left;
  truck->input.throttle = std::clamp(gas, 0.0f, 1.0f);
  truck->input.brake = std::clamp(brakeInput, 0.0f, 1.0f);
  truck->input.steer = std::clamp(steer, -1.0f, 1.0f);
}

}  // namespace engine
