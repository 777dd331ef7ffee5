#include "platform/vehicle/TruckSetup.h"

namespace engine {

std::array<ChassisBox, 3> ChassisBoxes(const TruckTuning& t) {
  const glm::vec3 body = t.chassisSize;
  const glm::vec3 cab{0.65f * body.x, 0.8f, 0.4f * body.z};
  const glm::vec3 skirt{body.x, 0.6f, body.z};
  return {{
      {body, {0.0f, 0.55f, 0.0f}},
      {cab, {0.0f, 0.55f + 0.5f * body.y + 0.5f * cab.y, -0.1f * body.z}},
      {skirt, {0.0f, 0.0f, 0.0f}},
  }};
}

float CenterOfMassHeight(const TruckTuning& t) {
  // Each of the four springs carries a quarter of the weight: Bullet's stiffness is per unit of
  // chassis mass, so the sag is g / (4 x stiffness) whatever the truck weighs.
  const float sag = 9.81f / (4.0f * t.suspensionStiffness);
  const float suspension = std::max(t.suspensionRest - sag, t.suspensionRest - t.suspensionTravel);
  return t.wheelRadius + suspension - t.wheelHardPoint.y;
}

void AddWheels(btRaycastVehicle& vehicle, const TruckTuning& t) {
  btRaycastVehicle::btVehicleTuning wheel;
  wheel.m_suspensionStiffness = t.suspensionStiffness;
  // Bullet's names are a trap: its "compression" is compression damping and its "damping" is
  // the rebound (relaxation) damping.
  wheel.m_suspensionCompression = t.suspensionCompression;
  wheel.m_suspensionDamping = t.suspensionRelaxation;
  wheel.m_maxSuspensionTravelCm = t.suspensionTravel * 100.0f;
  wheel.m_frictionSlip = t.frictionSlip;
  wheel.m_maxSuspensionForce = t.maxSuspensionForce;
  const btVector3 down(0, -1, 0), axle(-1, 0, 0);
  const glm::vec3 hp = t.wheelHardPoint;
  const float xs[kWheelCount] = {-hp.x, hp.x, -hp.x, hp.x};
  const float zs[kWheelCount] = {hp.z, hp.z, -hp.z, -hp.z};
  for (int i = 0; i < kWheelCount; ++i) {
    btWheelInfo& info = vehicle.addWheel(btVector3(xs[i], hp.y, zs[i]), down, axle, t.suspensionRest, t.wheelRadius,
                                         wheel, i < 2);
    info.m_rollInfluence = t.rollInfluence;
  }
}

TyreGrip GripFor(const TruckTuning& t, HandlingPreset preset) {
  if (preset == HandlingPreset::Drift) return {t.driftFrictionFront, t.driftFrictionRear};
  return {t.frictionSlip, t.frictionSlip};
}

void ApplyDriveCommand(btRaycastVehicle& vehicle, const DriveCommand& c, const TyreGrip& grip,
                       const std::array<float, kWheelCount>& groundGrip) {
  for (int i = 0; i < kWheelCount; ++i) {
    const bool front = i < 2;
    vehicle.applyEngineForce(c.engineForce, i);
    vehicle.setBrake(front ? c.frontBrake : c.rearBrake, i);
    vehicle.getWheelInfo(i).m_frictionSlip = (front ? grip.front : grip.rear * c.rearGrip) * groundGrip[static_cast<std::size_t>(i)];
    if (front) vehicle.setSteeringValue(c.steerAngle, i);
  }
}

}  // namespace engine
