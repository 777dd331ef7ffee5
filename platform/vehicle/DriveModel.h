#pragma once
// The truck's engine, gearbox, brakes and steering as plain arithmetic: what a DriveInput asks
// becomes forces and angles for the wheels. No Bullet and no components here, so the computer
// driver's benchmark on a bare Bullet world drives with exactly this.
#include "platform/vehicle/DriveInput.h"
#include "platform/vehicle/TruckTuning.h"

namespace engine {

/// What the wheels get this step.
struct DriveCommand {
  float engineForce = 0.0f;  // N on each of the four (driven) wheels; + forward
  float frontBrake = 0.0f;   // brake impulse per front wheel for this step (N s)
  float rearBrake = 0.0f;
  float steerAngle = 0.0f;   // front wheels, radians, + to the right
  float rearGrip = 1.0f;     // multiplies the rear tyres' grip (the handbrake slides them)
};

/// The run-time state the model reads besides the input.
struct DriveConditions {
  float forwardSpeed = 0.0f;  // m/s along the truck's nose, negative backwards
  float engineTorque = 0.0f;  // the game's torque number
  float maxSpeedKmh = 0.0f;
  float nitro = 1.0f;         // multiplies the engine force
  bool canControl = true;     // false: the input is ignored and the truck brakes gently
  bool automaticGear = true;
};

class DriveModel {
 public:
  static constexpr int kForwardGears = 5;

  explicit DriveModel(const TruckTuning& tuning);
  /// One step. Consumes input.gearUp (manual gearbox).
  DriveCommand Step(DriveInput& input, const DriveConditions& conditions, float dt);
  /// -1 reverse, 0 neutral, 1.. forward.
  int gear() const { return gear_; }
  /// After a teleport: wheels straight, first gear.
  void Reset();

  /// Top speed of a forward gear (m/s) for a truck whose top speed is `maxSpeed` (m/s).
  static float GearTopSpeed(int gear, float maxSpeed);
  /// How far the front wheels turn at full steer (rad): less the faster the truck goes, so the
  /// sideways pull stays near 1.2 g and the truck stays on its wheels.
  static float SteeringLock(float speed, float maxSteerAngle, float wheelbase);

 private:
  void ChooseGear(DriveInput& input, const DriveConditions& c);
  float EngineForce(float pedal, const DriveConditions& c) const;
  float SteerTowards(float steerInput, float speed, float dt);

  float wheelRadius_;
  float brakeForce_;
  float maxSteerAngle_;
  float wheelbase_;
  int gear_ = 1;
  float steerAngle_ = 0.0f;
};

/// Rolling resistance on the ground and air drag, N, against the motion (what keeps a truck
/// with no throttle and no brake from coasting for ever).
float RollingAndAirDrag(float speed, bool onGround);

}  // namespace engine
