#pragma once
// The wheels' view of the ground: ray casts that see only the layers in a mask, never the
// truck's own body and never triggers, and that note the friction of what each wheel stands on
// so a slippery surface (snow) takes grip off the tyres.
#include <array>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

#include "platform/physics/Physics.h"
#include "platform/vehicle/TruckSetup.h"

namespace engine {

class WheelRaycaster : public btVehicleRaycaster {
 public:
  WheelRaycaster(const btCollisionWorld& world, const btCollisionObject& chassis) : world_(world), chassis_(chassis) {}

  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

  /// Layers the wheels can stand on (leave fences out: a wheel ray starting inside a fence
  /// throws the truck over).
  LayerMask mask = kAllLayers;
  /// Each wheel's grip on what it touched in the last step, relative to an ordinary surface.
  const std::array<float, kWheelCount>& groundGrip() const { return groundGrip_; }

 private:
  const btCollisionWorld& world_;
  const btCollisionObject& chassis_;
  // Bullet casts the wheels in order, once each per step.
  int nextWheel_ = 0;
  std::array<float, kWheelCount> groundGrip_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace engine
