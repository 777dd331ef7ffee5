#pragma once
// The player's hands on a truck: every physics step it writes the truck's DriveInput from the
// input state (throttle, brake, steering, handbrake, gear shifts), and it passes the nitro, fire
// and reset presses on to whoever listens (the nitro tank, the weapons, the reset routine).
// Under the on-screen control type the touch buttons (MobileButtons) own the pedals and the
// steering; the driver then writes only the handbrake and the gears.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class CarController;

class PlayerDriver : public Component {
 public:
  /// The truck driven; when unset, the CarController on this object or one of its parents.
  Ref<CarController> car;
  /// Run once per press, in the frame of the press, while the game clock runs.
  std::vector<std::function<void()>> onNitro, onFire, onReset;

  /// The truck this driver writes to (nullptr when there is none).
  CarController* target() const;
  /// Nitro is down now (for a burn that lasts while held).
  bool nitroHeld() const;

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  // Press counts of the input state already handed on, so a press is neither lost on a frame
  // without a physics step nor counted twice on a frame with several.
  std::uint64_t seenGearUp_ = 0, seenGearDown_ = 0;
  std::uint64_t seenNitro_ = 0, seenFire_ = 0, seenReset_ = 0;
};

}  // namespace engine
