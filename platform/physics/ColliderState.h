#pragma once
// What a Collider is on the Bullet side: a shape, and its own collision object when it is
// static geometry or a trigger. A collider under a Rigidbody lends its shape to the body's
// compound instead; a trigger under a body keeps its own object and follows the body.
#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "platform/physics/ColliderShapes.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsHandle.h"

namespace engine {

struct Collider::State {
  explicit State(Collider& owner);
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  /// Builds the shape from the collider's settings if it has none; false when there is none to build.
  bool EnsureShape();
  /// Where the shape is in the world, from the object's Transform and the collider's centre.
  btTransform WorldPose() const;
  /// The shape's pose relative to its object (the centre, scaled).
  btTransform LocalPose() const;

  Collider& owner;
  PhysicsHandle handle;
  std::unique_ptr<BuiltShape> shape;
  btCollisionObject object;
  PhysicsWorld::Impl* world = nullptr;  // the scene's physics, known from the first OnEnable
  bool inWorld = false;                 // its own object is in the world
  Rigidbody* compoundOf = nullptr;      // set while its shape is a child of this body's compound
  int layer = 0;
};

}  // namespace engine
