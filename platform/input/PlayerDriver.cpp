#include "platform/input/PlayerDriver.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputState.h"
#include "platform/vehicle/Vehicle.h"

namespace engine {
namespace {

// Presses made since `seen`, which then catches up.
int TakePresses(Action action, std::uint64_t& seen) {
  const std::uint64_t now = InputState::Get().pressCount(action);
  const auto fresh = int(now - seen);
  seen = now;
  return fresh;
}

void Notify(const std::vector<std::function<void()>>& listeners, int presses) {
  for (int i = 0; i < presses; ++i) {
    auto handlers = listeners;  // a listener may rewire the driver
    for (auto& h : handlers)
      if (h) h();
  }
}

}  // namespace

CarController* PlayerDriver::target() const {
  if (CarController* chosen = car.get()) return chosen;
  return gameObject().GetComponentInParent<CarController>();
}

bool PlayerDriver::nitroHeld() const { return InputState::Get().held(Action::Nitro); }

void PlayerDriver::Awake() {
  // Presses made before the truck existed (in the menu) are not meant for it.
  const InputState& input = InputState::Get();
  seenGearUp_ = input.pressCount(Action::GearUp);
  seenGearDown_ = input.pressCount(Action::GearDown);
  seenNitro_ = input.pressCount(Action::Nitro);
  seenFire_ = input.pressCount(Action::Fire);
  seenReset_ = input.pressCount(Action::Reset);
}

void PlayerDriver::FixedUpdate() {
  CarController* truck = target();
  if (!truck) return;
  const InputState& input = InputState::Get();
  DriveInput& drive = truck->input;
  // With the on-screen controls chosen, the touch buttons write the pedals and the steering.
  if (VehicleSettings::Get().controlType == ControlType::Keyboard) {
    drive.throttle = input.value(Action::Throttle);
    drive.brake = input.value(Action::Brake);
    drive.steer = input.steer();
  }
  drive.handbrake = input.held(Action::Handbrake);
  drive.gearUp += TakePresses(Action::GearUp, seenGearUp_) - TakePresses(Action::GearDown, seenGearDown_);
}

void PlayerDriver::Update() {
  // A paused game fires no weapons; presses made during the pause are dropped with it.
  const bool running = time().timeScale() > 0.0f;
  const int nitro = TakePresses(Action::Nitro, seenNitro_);
  const int fire = TakePresses(Action::Fire, seenFire_);
  const int reset = TakePresses(Action::Reset, seenReset_);
  if (!running) return;
  Notify(onNitro, nitro);
  Notify(onFire, fire);
  Notify(onReset, reset);
}

}  // namespace engine
