/*
 * Maps a Bullet contact or hit to its collider, using the child index only for bodies.
 */
#include "platform/physics/PhysicsHandle.h"

#include "platform/physics/RigidbodyState.h"

namespace engine {

Collider* ColliderAt(const PhysicsHandle& handle, int childIndex) {
  if (handle.kind != PhysicsHandle::Kind::Body) return static_cast<Collider*>(handle.component);
  const std::vector<Collider*>& colliders = static_cast<Rigidbody*>(handle.component)->state().colliders;
  if (colliders.empty()) return nullptr;
  const bool inRange = childIndex >= 0 && static_cast<std::size_t>(childIndex) < colliders.size();
  // An index outside the list, such as a cast's -1, falls back to the first collider.
  return inRange ? colliders[static_cast<std::size_t>(childIndex)] : colliders.front();
}

}  // namespace engine
