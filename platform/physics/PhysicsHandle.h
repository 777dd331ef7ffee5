#pragma once
// The typed back-pointer every Bullet collision object of ours carries as its user pointer, so
// contacts, casts and filters get from a Bullet object to the game object without a lookup or a
// dynamic_cast.
#include <cstdint>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace engine {

class Component;
class GameObject;
class Rigidbody;
class Collider;

struct PhysicsHandle {
  enum class Kind : std::uint8_t { Body, StaticCollider, Trigger };
  Kind kind = Kind::StaticCollider;
  /// Static geometry never pairs with static geometry; everything else moves.
  bool moves = false;
  /// Given when the object joins the world: contacts are dispatched in this order, never in
  /// address order, so two runs with the same inputs deliver them alike.
  std::uint32_t serial = 0;
  /// The Rigidbody for a body, the Collider for a static collider or a trigger.
  Component* component = nullptr;
  /// The body this belongs to (the body itself for Kind::Body), or none.
  Rigidbody* body = nullptr;
  /// Receives the contact hooks.
  GameObject* object = nullptr;
  /// Receives them too: the body's object, when a trigger sits on a child object of a body.
  GameObject* bodyObject = nullptr;
  /// Switched off and queued to leave the world at the next safe point or physics step.
  bool leaving = false;
};

/// The collider a contact or a hit names: for a body, its compound child `childIndex`.
Collider* ColliderAt(const PhysicsHandle& handle, int childIndex);

inline PhysicsHandle* HandleOf(const btCollisionObject* object) {
  return object ? static_cast<PhysicsHandle*>(object->getUserPointer()) : nullptr;
}

}  // namespace engine
