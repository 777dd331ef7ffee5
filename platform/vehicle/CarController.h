#pragma once
// The car controller of one truck, on Bullet's ray-cast vehicle.
//
// Set-up: put a CarController (with its tuning) on the truck object, whose origin is on the
// ground under the middle of the wheelbase. When it wakes it brings what the truck needs: a
// Rigidbody (mass, inertia and centre of mass from the tuning; added when the object has
// none) and, when the object has no solid collider of its own, the chassis boxes of
// TruckSetup.h. Four ray-cast wheels ride on the body; they are in the world exactly while the
// body is.
//
// The controller reads only `input` (and `canControl`, `nitroInput`, the torque and top speed,
// and the global VehicleSettings). Switched off (component disabled) it is fully passive: no
// engine and no brakes, while the wheels keep holding the truck up and it rolls on freely.
// A truck turned over is put right by game code with Rigidbody::Teleport; the controller sees
// the teleport and resets its wheels.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/physics/Physics.h"
#include "platform/vehicle/DriveInput.h"
#include "platform/vehicle/TruckTuning.h"

namespace engine {

class CarController : public Component {
 public:
  DriveInput input;          // written by whoever drives this truck
  TruckTuning tuning;        // set before the truck goes live
  /// Player control: while false the controller ignores `input` (brakes gently to a halt).
  bool canControl = true;
  /// Nitro multiplier from the on-screen buttons (1 normally, 2.5 during a burn).
  float nitroInput = 1.0f;
  /// Layers the wheels stand on; leave out fences and walls (set before the truck goes live or
  /// at any time after).
  LayerMask wheelRayMask = kAllLayers;

  /// Current speed in km/h, always >= 0 (along the truck's floor, whichever way it goes).
  float speed() const;
  /// Speed along the truck's nose in m/s, negative when rolling backwards.
  float forwardSpeed() const;
  /// The game's torque number; 0 until the truck wakes takes the tuning's.
  float engineTorque() const { return engineTorque_; }
  void setEngineTorque(float t) { engineTorque_ = t; }
  /// km/h; 0 until the truck wakes takes the tuning's.
  float maxSpeed() const { return maxSpeed_; }
  void setMaxSpeed(float kmh) { maxSpeed_ = kmh; }
  /// Follow distance the driving camera uses for this truck.
  float cameraDistance() const { return tuning.cameraDistance; }

  int currentGear() const { return gear_; }  // -1 reverse, 0 neutral, 1.. forward
  bool reversing() const { return gear_ < 0; }
  int gearCount() const { return 5; }
  /// Wheel states for the renderer (world pose of each wheel) and for effects; worked out
  /// when asked, from the last physics step. Order: front left, front right, rear left, rear right.
  struct WheelState {
    glm::vec3 position;
    glm::quat rotation;
    bool grounded;
    float skid;  // 0 grip .. 1 sliding
  };
  const std::vector<WheelState>& wheels() const;
  /// Any wheel on the ground after the last step.
  bool grounded() const;

  void Awake() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  CarController();
  ~CarController() override;
  struct Impl;

 private:
  void EnsureBody();
  void ResetWheels();
  std::unique_ptr<Impl> impl_;
  float engineTorque_ = 0.0f;
  float maxSpeed_ = 0.0f;
  int gear_ = 1;
  mutable std::vector<WheelState> wheels_;
  mutable std::int64_t wheelsStep_ = -1;
};

}  // namespace engine
