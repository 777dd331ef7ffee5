#pragma once

namespace engine {

/// What any driver asks of a truck this physics step.
struct DriveInput {
  float throttle = 0.0f;  // 0..1
  float brake = 0.0f;     // 0..1; held at a standstill it reverses
  float steer = 0.0f;     // -1 left .. +1 right
  bool handbrake = false;
  int gearUp = 0;         // manual gearbox: +1 shift up, -1 shift down, consumed by the controller
};

}  // namespace engine
