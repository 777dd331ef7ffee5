/*
 * Keeps a symmetric table of which of 32 layers collide, and a broadphase filter that drops
 * unwanted pairs before Bullet computes contacts for them.
 */
#include "platform/physics/LayerFilter.h"

#include "platform/physics/PhysicsHandle.h"

namespace engine {

void LayerMatrix::SetCollide(int a, int b, bool collide) {
  // Layer numbers wrap at 32, so 33 means layer 1 and the shifts stay in range.
  const auto ia = static_cast<std::size_t>(a & 31), ib = static_cast<std::size_t>(b & 31);
  if (collide) {
    rows_[ia] |= 1u << ib;
    rows_[ib] |= 1u << ia;
  } else {
    rows_[ia] &= ~(1u << ib);
    rows_[ib] &= ~(1u << ia);
  }
}

bool LayerMatrix::Collide(int a, int b) const { return (Row(a) >> (b & 31)) & 1u; }

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  if (!(proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask)) return false;
  if (!(proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask)) return false;
  const PhysicsHandle* a = HandleOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
  const PhysicsHandle* b = HandleOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
  if (!a || !b) return true;
  // Two objects that both stay put need no contacts.
  if (!a->moves && !b->moves) return false;
  // Parts of one body ignore each other. The null check keeps two objects without a body from
  // counting as the same one.
  return !(a->body && a->body == b->body);
}

}  // namespace engine
