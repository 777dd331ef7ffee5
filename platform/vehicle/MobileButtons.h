#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class CarController;

/// The on-screen driving buttons: a touch front end writes their state; they drive the truck
/// of `car` through its DriveInput while the control type is on-screen (another control type
/// has its own driver writing the input). The nitro multiplier is passed on always.
class MobileButtons : public Component {
 public:
  Ref<CarController> car;
  /// 1 normally, 2.5 during a nitro burn; passed on to the truck's controller.
  float nitroInput = 1.0f;
  float gas = 0, brakeInput = 0, left = 0, right = 0;  // 0..1, from touch
  float steeringWheel = 0;                             // -1..1 when the wheel is used
  float tilt = 0;                                      // -1..1 from the accelerometer

  void Update() override;
};

}  // namespace engine
