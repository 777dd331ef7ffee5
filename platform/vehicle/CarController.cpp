/*
 * Runs one truck as a Bullet ray-cast vehicle attached to its rigidbody. Awake fills in torque and
 * top speed, secures a body and chassis, then builds the raycaster and the vehicle on that body.
 * Each FixedUpdate looks for a teleport first, lets the drive model turn the input into a command,
 * and applies that to the wheels along with drag. The speed, contact and wheel queries read
 * Bullet's state directly and give zero, false or an empty list until Awake has run.
 */
#include "platform/vehicle/CarController.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/RigidbodyState.h"
#include "platform/vehicle/DriveModel.h"
#include "platform/vehicle/TruckSetup.h"
#include "platform/vehicle/VehicleSettings.h"
#include "platform/vehicle/WheelRaycaster.h"

namespace engine {

struct CarController::Impl {
  explicit Impl(const TruckTuning& tuning) : drive(tuning) {}
  Ref<Rigidbody> body;
  const LayerMatrix* layers = nullptr;
  // Must stay declared before the vehicle, which holds a plain pointer to it: members are
  // destroyed in reverse order, so the vehicle goes first.
  std::unique_ptr<WheelRaycaster> raycaster;
  std::unique_ptr<btRaycastVehicle> vehicle;
  DriveModel drive;
  std::uint32_t teleports = 0;
};

// Defined here because unique_ptr needs the complete Impl to delete it.
CarController::CarController() = default;
CarController::~CarController() = default;

void CarController::EnsureBody() {
  Rigidbody* body = gameObject().GetComponent<Rigidbody>();
  if (!body) body = &gameObject().AddComponent<Rigidbody>();
  const glm::vec3 centerOfMass(0.0f, CenterOfMassHeight(tuning), 0.0f);
  body->setMass(tuning.mass);
  body->setInertiaTensor(tuning.inertia);
  body->setCenterOfMass(centerOfMass);
  body->state().neverSleeps = true;
  body->state().ApplyMotionType();
  const auto colliders = gameObject().GetComponentsInChildren<Collider>(true);
  // Triggers and colliders that belong to another body do not count as a chassis.
  const bool hasChassis = std::any_of(colliders.begin(), colliders.end(), [&](const Collider* c) {
    return !c->isTrigger && c->attachedRigidbody() == body;
  });
  if (!hasChassis) {
    for (const ChassisBox& box : ChassisBoxes(tuning)) {
      Collider& c = gameObject().AddComponent<Collider>();
      c.shape = ColliderShape::Box;
      c.size = box.size;
      // The boxes are given relative to the centre of mass, the collider's centre relative to the
      // object.
      c.center = centerOfMass + box.center;
      c.setMaterial({"truck chassis", kChassisFriction, 0.0f});
    }
  }
  impl_->body = body;
}

void CarController::Awake() {
  // Zero or less means unset, so a value set before waking wins over the tuning.
  if (engineTorque_ <= 0.0f) engineTorque_ = tuning.engineTorque;
  if (maxSpeed_ <= 0.0f) maxSpeed_ = tuning.maxSpeed;
  impl_ = std::make_unique<Impl>(tuning);
  EnsureBody();
  PhysicsWorld::Impl& world = scene().System<PhysicsWorld>().impl();
  Rigidbody::State& body = impl_->body->state();
  impl_->layers = &world.layers;
  impl_->raycaster = std::make_unique<WheelRaycaster>(world.world, body.body);
  impl_->vehicle = std::make_unique<btRaycastVehicle>(btRaycastVehicle::btVehicleTuning(), &body.body, impl_->raycaster.get());
  // Right is x, up is y and forward is z, the same axes the speed methods read from the body's
  // basis.
  impl_->vehicle->setCoordinateSystem(0, 1, 2);
  AddWheels(*impl_->vehicle, tuning);
  impl_->teleports = body.teleports;
  body.AttachAction(*impl_->vehicle);
}

void CarController::ResetWheels() {
  btRaycastVehicle& vehicle = *impl_->vehicle;
  vehicle.resetSuspension();
  for (int i = 0; i < vehicle.getNumWheels(); ++i) {
    btWheelInfo& wheel = vehicle.getWheelInfo(i);
    wheel.m_rotation = 0.0f;
    wheel.m_deltaRotation = 0.0f;
    // Bullet keeps each wheel's force, brake and steering until they are overwritten, so they are
    // cleared by hand.
    vehicle.applyEngineForce(0.0f, i);
    vehicle.setBrake(0.0f, i);
    vehicle.setSteeringValue(0.0f, i);
  }
  impl_->drive.Reset();
  gear_ = impl_->drive.gear();
}

void CarController::FixedUpdate() {
  Rigidbody* rb = impl_ ? impl_->body.get() : nullptr;
  if (!rb || !rb->state().inWorld) return;
  Rigidbody::State& body = rb->state();
  // Comparing counters catches a teleport made at any time since the last step; several in a row
  // cause one reset. It runs before the drive model so that no old steering angle or gear carries
  // over.
  if (body.teleports != impl_->teleports) {
    impl_->teleports = body.teleports;
    ResetWheels();
  }
  const VehicleSettings& settings = VehicleSettings::Get();
  const btVector3 velocity = body.body.getLinearVelocity();
  const DriveConditions conditions{forwardSpeed(), engineTorque_, maxSpeed_, nitroInput, canControl,
                                   settings.automaticGear};
  // Takes the input by reference and clears gearUp, so one shift request changes gear only once.
  const DriveCommand command = impl_->drive.Step(input, conditions, time().fixedDeltaTime());
  gear_ = impl_->drive.gear();
  // A layer must be in both the wheel mask and the collision row of the body's layer; rebuilding
  // this each step lets either change while driving.
  impl_->raycaster->mask = wheelRayMask & impl_->layers->Row(body.layer);
  ApplyDriveCommand(*impl_->vehicle, command, GripFor(tuning, settings.handling), impl_->raycaster->groundGrip());
  const float speed = velocity.length();
  // Dividing by speed leaves only the direction, hence the guard near zero. At 10 m/s the drag is
  // 120 N in the air and 120 + 300 = 420 N on the ground.
  if (speed > 1e-3f) body.body.applyCentralForce(velocity * (-RollingAndAirDrag(speed, grounded()) / speed));
}

// The vehicle stays attached to the body and would go on applying the last force and brake it was
// given.
void CarController::OnDisable() {
  if (!impl_ || !impl_->vehicle) return;
  for (int i = 0; i < impl_->vehicle->getNumWheels(); ++i) {
    impl_->vehicle->applyEngineForce(0.0f, i);
    impl_->vehicle->setBrake(0.0f, i);
  }
}

void CarController::OnDestroy() {
  if (!impl_ || !impl_->vehicle) return;
  // Detach before the vehicle is freed, or the body would be left with a dangling action.
  if (Rigidbody* rb = impl_->body.get()) rb->state().DetachAction(*impl_->vehicle);
  impl_->vehicle.reset();
}

float CarController::speed() const {
  Rigidbody* rb = impl_ ? impl_->body.get() : nullptr;
  if (!rb) return 0.0f;
  // Along the truck's own floor: the springs' little bounce is no speed.
  const btRigidBody& body = rb->state().body;
  // Removes the part of the velocity along the truck's up axis: 10 m/s forward with 1 m/s of
  // bounce still reads 36 km/h.
  const btVector3 up = body.getWorldTransform().getBasis().getColumn(1);
  const btVector3 v = body.getLinearVelocity();
  return (v - up * v.dot(up)).length() * 3.6f;
}

float CarController::forwardSpeed() const {
  Rigidbody* rb = impl_ ? impl_->body.get() : nullptr;
  if (!rb) return 0.0f;
  const btRigidBody& body = rb->state().body;
  return body.getLinearVelocity().dot(body.getWorldTransform().getBasis().getColumn(2));
}

bool CarController::grounded() const {
  if (!impl_ || !impl_->vehicle) return false;
  for (int i = 0; i < impl_->vehicle->getNumWheels(); ++i)
    if (impl_->vehicle->getWheelInfo(i).m_raycastInfo.m_isInContact) return true;
  return false;
}

const std::vector<CarController::WheelState>& CarController::wheels() const {
  if (!impl_ || !impl_->vehicle || !impl_->body) {
    wheels_.clear();
    return wheels_;
  }
  // Worked out at most once per physics step; callers share this one vector, and a later call may
  // overwrite it.
  const std::int64_t step = time().physicsStepCount();
  if (step == wheelsStep_) return wheels_;
  wheelsStep_ = step;
  // Worked out here rather than with Bullet's own wheel update, which also clears the wheels'
  // contact flags that the next step's drag reads.
  const btRaycastVehicle& vehicle = *impl_->vehicle;
  const btTransform& chassis = vehicle.getRigidBody()->getWorldTransform();
  const glm::quat chassisRotation = ToGlm(chassis.getRotation());
  wheels_.resize(static_cast<std::size_t>(vehicle.getNumWheels()));
  for (int i = 0; i < vehicle.getNumWheels(); ++i) {
    const btWheelInfo& w = vehicle.getWheelInfo(i);
    const btVector3 local = w.m_chassisConnectionPointCS + w.m_wheelDirectionCS * w.m_raycastInfo.m_suspensionLength;
    // The spin about the axle applies first, then the steering about the vertical; the other order
    // would tilt the axle of a steered wheel.
    const glm::quat turn = glm::angleAxis(w.m_steering, glm::vec3(0, 1, 0)) * glm::angleAxis(w.m_rotation, glm::vec3(1, 0, 0));
    wheels_[static_cast<std::size_t>(i)] = {ToGlm(chassis(local)), chassisRotation * turn, w.m_raycastInfo.m_isInContact,
                                            std::clamp(1.0f - w.m_skidInfo, 0.0f, 1.0f)};
  }
  return wheels_;
}

}  // namespace engine
