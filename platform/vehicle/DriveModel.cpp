#include "platform/vehicle/DriveModel.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Gear ratios times one final drive turn the game's torque number into force at the tyres:
// 2000 in first gear on 0.85 m wheels is about 10 kN, 0-90 km/h in five seconds for 1.8 t.
constexpr float kRatios[DriveModel::kForwardGears + 1] = {0.0f, 1.6f, 1.35f, 1.15f, 1.0f, 0.88f};
constexpr float kReverseRatio = 1.6f;
constexpr float kFinalDrive = 2.66f;
// Share of the top speed each forward gear reaches.
constexpr float kGearReach[DriveModel::kForwardGears + 1] = {0.0f, 0.28f, 0.46f, 0.64f, 0.82f, 1.0f};
constexpr float kReverseReach = 0.2f;
constexpr float kMaxReverseSpeed = 30.0f / 3.6f;
// The engine fades out over the last metre per second below a gear's top speed.
constexpr float kCapFade = 1.0f;
constexpr float kStandstill = 0.5f;  // m/s
constexpr float kGentleBrake = 0.25f;
constexpr float kHandbrakeForce = 2.0f;   // times the brake force, rear wheels only
constexpr float kHandbrakeGrip = 0.5f;
// Steering lock shrinks with speed so the sideways pull stays near 1.2 g; it turns at 2.5 rad/s.
constexpr float kSteerLateralG = 1.2f * 9.81f;
constexpr float kSteerRate = 2.5f;

float ShiftUpSpeed(float top) { return std::min(0.92f * top, top - 1.5f); }

}  // namespace

DriveModel::DriveModel(const TruckTuning& t)
    : wheelRadius_(t.wheelRadius),
      brakeForce_(t.brakeForce),
      maxSteerAngle_(t.maxSteerAngle),
      wheelbase_(2.0f * t.wheelHardPoint.z) {}

void DriveModel::Reset() {
  gear_ = 1;
  steerAngle_ = 0.0f;
}

float DriveModel::GearTopSpeed(int gear, float maxSpeed) {
  if (gear < 0) return std::min(kReverseReach * maxSpeed, kMaxReverseSpeed);
  return kGearReach[std::clamp(gear, 0, kForwardGears)] * maxSpeed;
}

void DriveModel::ChooseGear(DriveInput& input, const DriveConditions& c) {
  const int shift = input.gearUp;
  input.gearUp = 0;
  const float v = c.forwardSpeed;
  if (gear_ >= 0 && input.brake > 0.0f && input.throttle <= 0.0f && v < kStandstill) {
    gear_ = -1;
    return;
  }
  if (gear_ < 0) {
    if (input.throttle > 0.0f && v > -kStandstill) gear_ = 1;
    return;
  }
  const float maxSpeed = c.maxSpeedKmh / 3.6f;
  if (!c.automaticGear) {
    gear_ = std::clamp(gear_ + shift, 0, kForwardGears);
    return;
  }
  gear_ = std::max(gear_, 1);
  while (gear_ < kForwardGears && v > ShiftUpSpeed(GearTopSpeed(gear_, maxSpeed))) ++gear_;
  while (gear_ > 1 && v < 0.75f * GearTopSpeed(gear_ - 1, maxSpeed)) --gear_;
}

float DriveModel::EngineForce(float pedal, const DriveConditions& c) const {
  if (pedal <= 0.0f || gear_ == 0) return 0.0f;
  const float ratio = gear_ < 0 ? kReverseRatio : kRatios[gear_];
  const float top = GearTopSpeed(gear_, c.maxSpeedKmh / 3.6f);
  const float speedAlong = gear_ < 0 ? -c.forwardSpeed : c.forwardSpeed;
  const float fade = std::clamp((top - speedAlong) / kCapFade, 0.0f, 1.0f);
  const float total = c.engineTorque * ratio * kFinalDrive / wheelRadius_ * c.nitro * pedal * fade;
  return 0.25f * total;
}

float DriveModel::SteeringLock(float speed, float maxSteerAngle, float wheelbase) {
  const float v2 = speed * speed;
  return v2 > 1e-3f ? std::min(maxSteerAngle, std::atan(wheelbase * kSteerLateralG / v2)) : maxSteerAngle;
}

float DriveModel::SteerTowards(float steerInput, float speed, float dt) {
  const float target = std::clamp(steerInput, -1.0f, 1.0f) * SteeringLock(speed, maxSteerAngle_, wheelbase_);
  const float step = kSteerRate * dt;
  steerAngle_ += std::clamp(target - steerAngle_, -step, step);
  return steerAngle_;
}

DriveCommand DriveModel::Step(DriveInput& input, const DriveConditions& c, float dt) {
  DriveCommand cmd;
  if (!c.canControl) {
    input.gearUp = 0;
    cmd.frontBrake = cmd.rearBrake = kGentleBrake * brakeForce_ * dt;
    cmd.steerAngle = SteerTowards(0.0f, c.forwardSpeed, dt);
    return cmd;
  }
  ChooseGear(input, c);
  // Forward gears: the throttle drives and the brake brakes. Reverse: the other way round.
  const bool reverse = gear_ < 0;
  const float drive = std::clamp(reverse ? input.brake : input.throttle, 0.0f, 1.0f);
  const float brake = std::clamp(reverse ? input.throttle : input.brake, 0.0f, 1.0f);
  cmd.steerAngle = SteerTowards(input.steer, c.forwardSpeed, dt);
  if (input.handbrake) {
    cmd.rearBrake = kHandbrakeForce * brakeForce_ * dt;
    cmd.rearGrip = kHandbrakeGrip;
    return cmd;
  }
  if (brake > 0.0f) {
    // Bullet ignores a wheel's brake while it has engine force, so braking means no engine.
    cmd.frontBrake = cmd.rearBrake = brake * brakeForce_ * dt;
    return cmd;
  }
  const float force = EngineForce(drive, c);
  cmd.engineForce = reverse ? -force : force;
  return cmd;
}

float RollingAndAirDrag(float speed, bool onGround) {
  const float v = std::abs(speed);
  return 1.2f * v * v + (onGround ? 30.0f * v : 0.0f);
}

}  // namespace engine
