#pragma once
// What a Rigidbody is on the Bullet side. The btRigidBody lives as long as the component, in or
// out of the world, so settings made before the body goes live (or while it is off) simply stay
// on it. Its shape is a compound of the colliders on its object and on child objects, with the
// origin at the centre of mass.
#include <cstdint>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btActionInterface.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsHandle.h"

namespace engine {

struct Rigidbody::State {
  explicit State(Rigidbody& owner);
  ~State();
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  /// Collects the colliders that belong to this body into its compound; refreshes the body in
  /// the world when it is live.
  void RebuildCompound();
  /// Puts the body where the object's Transform says (a reset, or game code moved it).
  void PlaceAtTransform(bool teleport);
  /// Writes the body's pose to the object's Transform.
  void WriteTransform();
  void ApplyMassProperties();
  void ApplyMotionType();
  void ApplyFreezes();
  void ApplySurface();
  /// Vehicles (and other actions) ride with the body: they are in the world exactly while it is.
  void AttachAction(btActionInterface& action);
  void DetachAction(btActionInterface& action);
  /// The body's centre-of-mass frame for an object pose.
  btTransform BodyFrame(const glm::vec3& position, const glm::quat& rotation) const;

  Rigidbody& owner;
  PhysicsHandle handle;
  btEmptyShape emptyShape;
  btCompoundShape compound{false, 4};
  btRigidBody body;
  std::vector<Collider*> colliders;  // in compound child order
  std::vector<btActionInterface*> actions;
  PhysicsWorld::Impl* world = nullptr;  // the scene's physics, known from the first OnEnable
  bool inWorld = false;
  /// Vehicles never sleep: their wheels must keep probing the ground.
  bool neverSleeps = false;
  int layer = 0;

  float mass = 1.0f;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool kinematic = false;
  bool gravity = true;
  glm::vec3 centerOfMass{0.0f};
  glm::vec3 inertia{0.0f};  // zero: from the colliders
  std::uint32_t constraints = kFreezeNone;

  /// The Transform pose as last written or read, to notice game code moving the object.
  glm::vec3 syncedPosition{0.0f};
  glm::quat syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
  /// The velocity going into the last step: how hard a contact of that step hit.
  btVector3 velocityBeforeStep{0, 0, 0};
  /// Counts teleports, so a vehicle knows to reset its wheels.
  std::uint32_t teleports = 0;
};

}  // namespace engine
