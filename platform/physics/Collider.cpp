/*
 * Ties a Collider component to its Bullet object: it builds the shape on demand, works out poses
 * and passes enabling, disabling and destruction on to the physics world. The world pointer is set
 * in OnEnable, and the leaving hooks do nothing while it is null.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/ColliderState.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {

Collider::State::State(Collider& o) : owner(o) {
  handle.component = &owner;
  object.setUserPointer(&handle);
}

bool Collider::State::EnsureShape() {
  // An existing shape is kept, so a changed scale has no effect here until the shape is cleared.
  if (!shape) shape = BuildColliderShape(owner, owner.transform().lossyScale());
  return shape != nullptr;
}

btTransform Collider::State::LocalPose() const {
  return btTransform(btQuaternion::getIdentity(), ToBt(owner.center * owner.transform().lossyScale()));
}

btTransform Collider::State::WorldPose() const {
  const Transform& t = owner.transform();
  return ToBt(t.position(), t.rotation()) * LocalPose();
}

Collider::Collider() : state_(std::make_unique<State>(*this)) {}
Collider::~Collider() = default;

void Collider::setMaterial(const PhysicsMaterial& m) {
  material_ = m;
  state_->object.setFriction(m.friction);
  state_->object.setRestitution(m.restitution);
  // A shape lent to a body collides through the body's object, so that body must refresh its
  // surface too.
  if (state_->compoundOf) state_->compoundOf->state().ApplySurface();
}

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(); }

void Collider::OnEnable() {
  state_->world = &scene().System<PhysicsWorld>().impl();
  state_->world->JoinCollider(*state_);
}

void Collider::OnDisable() {
  if (state_->world) state_->world->QueueLeave(state_->handle);
}

// The handle is freed with this component, so leaving cannot be queued as in OnDisable.
void Collider::OnDestroy() {
  if (state_->world) state_->world->LeaveNow(state_->handle);
}

}  // namespace engine
