/*
 * Turns a press or release into 1 or 0 in one field of the target MobileButtons.
 */
#include "platform/input/TouchDriveButton.h"

#include "platform/vehicle/Vehicle.h"

namespace engine {

void TouchDriveButton::SetHeld(bool held) {
  // Recorded before the target check, so held() is right even without a target.
  held_ = held;
  MobileButtons* buttons = target.get();
  if (!buttons) return;
  const float v = held ? 1.0f : 0.0f;
  switch (field) {
    case Field::Gas: buttons->gas = v; break;
    case Field::Brake: buttons->brakeInput = v; break;
    case Field::Left: buttons->left = v; break;
    case Field::Right: buttons->right = v; break;
  }
}

}  // namespace engine
