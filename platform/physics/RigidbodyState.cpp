/*
 * Keeps a btRigidBody in step with its component. Colliders are gathered into a compound whose
 * origin is the centre of mass, and mass, motion type, freezes and surface are derived from the
 * stored settings. The Apply steps chain: motion type leads to mass, and mass to freezes, so a
 * change made early in the chain refreshes what depends on it. Poses cross between Transform and
 * body in PlaceAtTransform and WriteTransform, which both record the synced pose.
 */
#include "platform/physics/RigidbodyState.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/ColliderState.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {

// The body starts on the empty shape with no motion state, since poses are copied by hand. Both
// shapes are declared before the body, so they are built before it and outlive it.
Rigidbody::State::State(Rigidbody& o)
    : owner(o), body(btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, &emptyShape)) {
  handle.kind = PhysicsHandle::Kind::Body;
  handle.moves = true;
  handle.component = &owner;
  handle.body = &owner;
  body.setUserPointer(&handle);
  // Drag is the game's own (Rigidbody::drag); Bullet's damping would also slow falls.
  body.setDamping(0.0f, 0.0f);
}

Rigidbody::State::~State() {
  // The colliders may live on, so they must not keep pointing at this owner.
  for (Collider* c : colliders) c->state()->compoundOf = nullptr;
}

btTransform Rigidbody::State::BodyFrame(const glm::vec3& position, const glm::quat& rotation) const {
  // An object at (10, 0, 0) turned 90 degrees about Y with its centre at (0, 0, 1) puts the body
  // at (11, 0, 0).
  return btTransform(ToBt(rotation), ToBt(position + rotation * centerOfMass));
}

void Rigidbody::State::RebuildCompound() {
  for (Collider* c : colliders) c->state()->compoundOf = nullptr;
  colliders.clear();
  while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);

  const Transform& t = owner.transform();
  const btTransform objectToWorld = ToBt(t.position(), t.rotation());
  const btTransform fromCenterOfMass(btQuaternion::getIdentity(), ToBt(-centerOfMass));
  for (Collider* c : owner.gameObject().GetComponentsInChildren<Collider>()) {
    // A collider further down the hierarchy may be attached to a body of its own; that one is left
    // to it.
    if (!c->isActiveAndEnabled() || c->isTrigger || c->attachedRigidbody() != &owner) continue;
    if (c->shape == ColliderShape::Mesh && !kinematic) {
      log::Warn("mesh collider on '", c->gameObject().name(), "' is left out of a moving body: meshes are for static and kinematic geometry");
      continue;
    }
    Collider::State& cs = *c->state();
    if (!cs.EnsureShape()) continue;
    // Relative to the body's object, without a detour through world space (which loses bits far
    // from the origin).
    const Transform& ct = c->transform();
    const btTransform objectToBody = &ct == &t ? btTransform::getIdentity()
                                               : objectToWorld.inverse() * ToBt(ct.position(), ct.rotation());
    // Read from right to left: shape to collider object, to body object, to centre of mass. With
    // the centre at (0, -0.5, 0), a shape 1 above the object sits at 1.5 in the compound.
    compound.addChildShape(fromCenterOfMass * objectToBody * cs.LocalPose(), cs.shape->shape.get());
    cs.compoundOf = &owner;
    colliders.push_back(c);
  }
  // The shape is chosen before the mass step, which asks the compound for its inertia. Reinserting
  // comes last, so the world takes the body in with everything up to date.
  body.setCollisionShape(colliders.empty() ? static_cast<btCollisionShape*>(&emptyShape) : &compound);
  ApplyMassProperties();
  ApplySurface();
  if (inWorld) world->Reinsert(*this);
}

void Rigidbody::State::PlaceAtTransform(bool teleport) {
  const Transform& t = owner.transform();
  syncedPosition = t.position();
  syncedRotation = t.rotation();
  const btTransform frame = BodyFrame(syncedPosition, syncedRotation);
  body.setWorldTransform(frame);
  // Both transforms are set together, leaving no gap between them that Bullet could take for
  // motion.
  body.setInterpolationWorldTransform(frame);
  if (inWorld) ++world->revision;
  // A plain placement ends here: the body is not woken, its contacts stay, and no teleport is
  // counted.
  if (!teleport) return;
  ++teleports;
  body.activate(true);
  if (!inWorld) return;
  // Refreshes the bounds at once, so the broadphase does not hold the old place until the next
  // step.
  world->world.updateSingleAabb(&body);
  // Contact points of the old place would push the body about at the new one.
  world->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(body.getBroadphaseHandle(), &world->dispatcher);
}

void Rigidbody::State::WriteTransform() {
  const btTransform& frame = body.getWorldTransform();
  const glm::quat rotation = ToGlm(frame.getRotation());
  Transform& t = owner.transform();
  // Undoes BodyFrame: a body at (11, 0, 0) with a turned centre offset of (1, 0, 0) gives back an
  // object at (10, 0, 0).
  t.setPositionAndRotation(ToGlm(frame.getOrigin()) - rotation * centerOfMass, rotation);
  // Read back rather than reused, as the Transform may return a slightly rounded pose, which would
  // then look like a move by game code.
  syncedPosition = t.position();
  syncedRotation = t.rotation();
}

void Rigidbody::State::ApplyMassProperties() {
  if (kinematic) {
    // Zero mass makes Bullet ignore forces on the body; the mass field keeps its value for when it
    // becomes dynamic again.
    body.setMassProps(0.0f, btVector3(0, 0, 0));
  } else {
    btVector3 localInertia = ToBt(inertia);
    // Without colliders the inertia stays zero and torques do not turn the body.
    if (inertia == glm::vec3(0.0f) && !colliders.empty()) compound.calculateLocalInertia(mass, localInertia);
    body.setMassProps(mass, localInertia);
  }
  // setMassProps changes only the local inertia; the world-space inverse that torques use is
  // refreshed here.
  body.updateInertiaTensor();
  ApplyFreezes();
}

void Rigidbody::State::ApplyMotionType() {
  int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT);
  if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  // Forced, because Bullet's ordinary setter will not change a state of DISABLE_DEACTIVATION. A
  // body that is merely asleep is left asleep.
  if (kinematic || neverSleeps) body.forceActivationState(DISABLE_DEACTIVATION);
  else if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
  // The flag stops Bullet from giving the body the world's gravity when it is added.
  body.setFlags(gravity ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  const btVector3 g = gravity && world ? world->world.getGravity() : btVector3(0, 0, 0);
  // Set before the mass step: Bullet remembers the acceleration, and setMassProps makes the force
  // from it with the new mass.
  body.setGravity(g);
  ApplyMassProperties();
}

void Rigidbody::State::ApplyFreezes() {
  auto axisFactor = [&](std::uint32_t flag) { return (constraints & flag) ? 0.0f : 1.0f; };
  const btVector3 linear(axisFactor(kFreezePositionX), axisFactor(kFreezePositionY), axisFactor(kFreezePositionZ));
  const btVector3 angular(axisFactor(kFreezeRotationX), axisFactor(kFreezeRotationY), axisFactor(kFreezeRotationZ));
  body.setLinearFactor(linear);
  body.setAngularFactor(angular);
  // A freeze holds the body where it is: whatever it was doing along those axes stops now.
  body.setLinearVelocity(body.getLinearVelocity() * linear);
  body.setAngularVelocity(body.getAngularVelocity() * angular);
}

void Rigidbody::State::ApplySurface() {
  if (colliders.empty()) return;
  // A body has a single friction and restitution, so the first collider's stand for all. If others
  // differ, the flag asks Bullet for a callback per contact, where values can be chosen by
  // collider.
  const PhysicsMaterial& first = colliders.front()->material();
  body.setFriction(first.friction);
  body.setRestitution(first.restitution);
  const bool mixed = std::any_of(colliders.begin(), colliders.end(), [&](const Collider* c) {
    return c->material().friction != first.friction || c->material().restitution != first.restitution;
  });
  const int flags = body.getCollisionFlags() & ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  body.setCollisionFlags(mixed ? flags | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK : flags);
}

void Rigidbody::State::AttachAction(btActionInterface& action) {
  // Adding an action twice would run it twice per step.
  if (std::find(actions.begin(), actions.end(), &action) != actions.end()) return;
  actions.push_back(&action);
  if (inWorld) world->world.addAction(&action);
}

void Rigidbody::State::DetachAction(btActionInterface& action) {
  if (std::find(actions.begin(), actions.end(), &action) == actions.end()) return;
  std::erase(actions, &action);
  if (inWorld) world->world.removeAction(&action);
}

}  // namespace engine
