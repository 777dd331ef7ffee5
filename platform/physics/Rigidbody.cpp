/*
 * Turns a component's physics settings, velocities and pushes into calls on the Bullet body held
 * in its State. Setters that need Bullet to know store the value first and then run one of State's
 * Apply or Rebuild steps, so a setting also sticks while the body is out of the world. Velocity
 * writes and forces go straight to the btRigidBody and wake it, since a sleeping body would not
 * respond. Enabling finds the scene's physics world and joins it; disabling and destroying leave
 * it by handle.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/RigidbodyState.h"

namespace engine {
namespace {

/// Inertia tensor in world axes; an axis with no inertia (a point mass) stays at zero.
btMatrix3x3 WorldInertia(const btRigidBody& body) {
  const btVector3 inv = body.getInvInertiaDiagLocal();
  // Bullet keeps inverse inertia, where zero means the axis cannot be turned; the test keeps that
  // zero from becoming a division by zero.
  auto invert = [](btScalar v) { return v > 0 ? 1.0f / v : 0.0f; };
  const btMatrix3x3 local = btMatrix3x3::getIdentity().scaled(btVector3(invert(inv.x()), invert(inv.y()), invert(inv.z())));
  const btMatrix3x3& r = body.getWorldTransform().getBasis();
  // Turns the diagonal tensor from body axes into world axes, which the torque callers work in.
  return r * local * r.transpose();
}

}  // namespace

Rigidbody::Rigidbody() : state_(std::make_unique<State>(*this)) {}
Rigidbody::~Rigidbody() = default;

float Rigidbody::mass() const { return state_->mass; }
void Rigidbody::setMass(float kg) {
  // Bullet takes a mass of zero to mean an immovable body, so zero, negative and NaN input all end
  // at the floor of 0.0001.
  state_->mass = kg > 1e-4f ? kg : 1e-4f;
  state_->ApplyMassProperties();
}

float Rigidbody::drag() const { return state_->drag; }
void Rigidbody::setDrag(float d) { state_->drag = d > 0 ? d : 0; }
float Rigidbody::angularDrag() const { return state_->angularDrag; }
void Rigidbody::setAngularDrag(float d) { state_->angularDrag = d > 0 ? d : 0; }

bool Rigidbody::isKinematic() const { return state_->kinematic; }
void Rigidbody::setKinematic(bool k) {
  if (state_->kinematic == k) return;
  state_->kinematic = k;
  // The kinematic flag has to be on the body before the rebuild below puts it back into the world.
  state_->ApplyMotionType();
  // Meshes may ride on kinematic bodies only, so the compound is made anew (and the body
  // enters the world afresh as the other kind).
  state_->RebuildCompound();
}

bool Rigidbody::useGravity() const { return state_->gravity; }
void Rigidbody::setUseGravity(bool g) {
  state_->gravity = g;
  state_->ApplyMotionType();
}

glm::vec3 Rigidbody::centerOfMass() const { return state_->centerOfMass; }
void Rigidbody::setCenterOfMass(const glm::vec3& local) {
  state_->centerOfMass = local;
  // The body's origin is its centre of mass, so both the frame and the child shapes must shift.
  // With a new centre of (0, -0.5, 0) the frame drops by 0.5 and the shapes rise by 0.5 inside it,
  // leaving the colliders where they were.
  state_->PlaceAtTransform(false);
  state_->RebuildCompound();
}

void Rigidbody::setInertiaTensor(const glm::vec3& inertia) {
  // An all-zero vector goes back to inertia worked out from the colliders.
  state_->inertia = glm::max(inertia, glm::vec3(0.0f));
  state_->ApplyMassProperties();
}

std::uint32_t Rigidbody::constraints() const { return state_->constraints; }
void Rigidbody::setConstraints(std::uint32_t flags) {
  state_->constraints = flags & kFreezeAll;
  state_->ApplyFreezes();
}

glm::vec3 Rigidbody::velocity() const { return ToGlm(state_->body.getLinearVelocity()); }
void Rigidbody::setVelocity(const glm::vec3& v) {
  // The factor is zero on frozen axes, so a written velocity cannot get round a freeze.
  state_->body.setLinearVelocity(ToBt(v) * state_->body.getLinearFactor());
  state_->body.activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const { return ToGlm(state_->body.getAngularVelocity()); }
void Rigidbody::setAngularVelocity(const glm::vec3& w) {
  state_->body.setAngularVelocity(ToBt(w) * state_->body.getAngularFactor());
  state_->body.activate(true);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  btRigidBody& b = state_->body;
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force: b.applyCentralForce(f); break;
    // Bullet divides by mass when it integrates, so multiplying first cancels it: 2 m/s² on 1500
    // kg is applied as 3000 N.
    case ForceMode::Acceleration: b.applyCentralForce(f * state_->mass); break;
    case ForceMode::Impulse: b.applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: b.applyCentralImpulse(f * state_->mass); break;
  }
  b.activate(true);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode) {
  btRigidBody& b = state_->body;
  const btVector3 f = ToBt(force);
  // Bullet wants the point as an offset from the centre of mass, in world axes.
  const btVector3 arm = ToBt(worldPoint) - b.getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force: b.applyForce(f, arm); break;
    case ForceMode::Acceleration: b.applyForce(f * state_->mass, arm); break;
    case ForceMode::Impulse: b.applyImpulse(f, arm); break;
    case ForceMode::VelocityChange: b.applyImpulse(f * state_->mass, arm); break;
  }
  b.activate(true);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  btRigidBody& b = state_->body;
  const btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force: b.applyTorque(t); break;
    // Scaling by the inertia cancels Bullet's inverse inertia, as mass does for forces. An axis
    // without inertia gets no torque.
    case ForceMode::Acceleration: b.applyTorque(WorldInertia(b) * t); break;
    case ForceMode::Impulse: b.applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: b.applyTorqueImpulse(WorldInertia(b) * t); break;
  }
  b.activate(true);
}

void Rigidbody::AddRelativeForce(const glm::vec3& localForce, ForceMode mode) {
  AddForce(transform().rotation() * localForce, mode);
}

void Rigidbody::Teleport(const glm::vec3& position, const glm::quat& rotation) {
  // The Transform goes first because PlaceAtTransform reads the pose from it.
  transform().setPositionAndRotation(position, rotation);
  state_->PlaceAtTransform(true);
}

void Rigidbody::WakeUp() { state_->body.activate(true); }

void Rigidbody::OnEnable() {
  state_->world = &scene().System<PhysicsWorld>().impl();
  state_->world->JoinBody(*state_);
}

void Rigidbody::OnDisable() {
  // The world is null if the component was never enabled.
  if (state_->world) state_->world->QueueLeave(state_->handle);
}

void Rigidbody::OnDestroy() {
  // The handle and the body are part of State and die with the component, so this removal cannot
  // wait in the queue.
  if (state_->world) state_->world->LeaveNow(state_->handle);
}

}  // namespace engine
