#pragma once
// How a truck's tuning becomes a Bullet chassis and ray-cast wheels, and how a DriveCommand
// reaches those wheels. Shared by the CarController and by the bare-Bullet benchmark, so both
// drive the very same truck.
#include <array>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <glm/glm.hpp>

#include "platform/vehicle/DriveModel.h"
#include "platform/vehicle/TruckTuning.h"
#include "platform/vehicle/VehicleSettings.h"

namespace engine {

/// A box of the chassis, centred relative to the centre of mass.
struct ChassisBox {
  glm::vec3 size;
  glm::vec3 center;
};

/// Body, cab and the body-wide skirt round the centre of mass that keeps trucks from
/// tipping each other over.
std::array<ChassisBox, 3> ChassisBoxes(const TruckTuning& tuning);

/// Height of the centre of mass above the ground when the truck stands at rest. A truck
/// object's origin is on the ground under the middle of its wheelbase.
float CenterOfMassHeight(const TruckTuning& tuning);

/// Chassis surface: slides along fences and other trucks instead of catching on them.
inline constexpr float kChassisFriction = 0.05f;

/// Wheels 0 front left, 1 front right, 2 rear left, 3 rear right.
inline constexpr int kWheelCount = 4;
void AddWheels(btRaycastVehicle& vehicle, const TruckTuning& tuning);

/// Tyre grip (Bullet's friction slip) of the front and rear wheels under a handling preset.
struct TyreGrip {
  float front;
  float rear;
};
TyreGrip GripFor(const TruckTuning& tuning, HandlingPreset preset);

/// Puts a command on the wheels; `groundGrip` scales each wheel's grip by the surface it
/// stands on (1 on an ordinary road).
void ApplyDriveCommand(btRaycastVehicle& vehicle, const DriveCommand& command, const TyreGrip& grip,
                       const std::array<float, kWheelCount>& groundGrip);

}  // namespace engine
