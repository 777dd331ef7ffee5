// Who is in the Bullet world: joining, leaving (with the exits it causes) and the broadphase
// filter each object enters with.
#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {

void PhysicsWorld::Impl::Insert(btCollisionObject& object, int layer) {
  ++revision;
  // Layer 3 enters with group 8 (1 << 3) and row 3 as its mask. A layer outside 0..31 gets group
  // 0, which no cast mask matches.
  world.addCollisionObject(&object, static_cast<int>(LayerBit(layer)), MaskOf(layer));
}

void PhysicsWorld::Impl::Insert(btRigidBody& body, int layer) {
  ++revision;
  world.addRigidBody(&body, static_cast<int>(LayerBit(layer)), MaskOf(layer));
}

void PhysicsWorld::Impl::Refilter(btCollisionObject& object, int layer) {
  btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  // Without a proxy the object is not in the world; Insert gives it its filter when it joins.
  if (!proxy) return;
  ++revision;
  proxy->m_collisionFilterGroup = static_cast<int>(LayerBit(layer));
  proxy->m_collisionFilterMask = MaskOf(layer);
  // Bullet makes a new proxy here and copies group and mask from the old one, so both must be
  // written before this call.
  world.refreshBroadphaseProxy(&object);
}

void PhysicsWorld::Impl::FollowLayer(const PhysicsHandle& handle, int& layer, btCollisionObject& object) {
  const int now = handle.object->layer();
  // `layer` is the caller's stored copy, so the cost of a new proxy is paid only when the layer
  // changes.
  if (now == layer) return;
  layer = now;
  Refilter(object, now);
}

// Takes the body out and back in without touching `bodies`, its serial or the contact tracker, so
// no exits are sent from here.
void PhysicsWorld::Impl::Reinsert(Rigidbody::State& body) {
  for (btActionInterface* action : body.actions) world.removeAction(action);
  world.removeRigidBody(&body.body);
  Insert(body.body, body.layer);
  for (btActionInterface* action : body.actions) world.addAction(action);
}

void PhysicsWorld::Impl::JoinBody(Rigidbody::State& body) {
  if (body.handle.leaving) {  // switched off and on again before it left: it stays
    body.handle.leaving = false;
    // Flag and queue entry must go together: LeaveNow erases an entry only while the flag is set,
    // so a stale one would keep ProcessLeaving looping forever.
    std::erase(leaving, &body.handle);
    return;
  }
  if (body.inWorld) return;
  body.handle.object = &body.owner.gameObject();
  // A body that really left gets a new serial and so a later place in the dispatch order; one
  // taken back from the queue above keeps its old one.
  body.handle.serial = nextSerial++;
  body.layer = body.handle.object->layer();
  // Shape and pose must be settled before Insert, because Bullet computes the bounding box from
  // them as the body is added.
  body.RebuildCompound();
  body.PlaceAtTransform(false);
  body.ApplyMotionType();
  body.inWorld = true;
  Insert(body.body, body.layer);
  for (btActionInterface* action : body.actions) world.addAction(action);
  bodies.push_back(&body);
}

void PhysicsWorld::Impl::JoinCollider(Collider::State& collider) {
  if (collider.handle.leaving) {
    collider.handle.leaving = false;
    std::erase(leaving, &collider.handle);
    return;
  }
  Collider& owner = collider.owner;
  Rigidbody* body = owner.attachedRigidbody();
  // A solid collider under a body gets no collision object of its own in the world; it takes part
  // through the body's compound shape.
  if (!owner.isTrigger && body) {
    body->state().RebuildCompound();
    return;
  }
  if (collider.inWorld || !collider.EnsureShape()) return;

  PhysicsHandle& h = collider.handle;
  h.kind = owner.isTrigger ? PhysicsHandle::Kind::Trigger : PhysicsHandle::Kind::StaticCollider;
  h.moves = body != nullptr;  // a trigger riding on a body
  h.body = body;
  h.object = &owner.gameObject();
  // Stays null when trigger and body share one object, so that object is not named twice as a
  // receiver.
  h.bodyObject = body && &body->gameObject() != h.object ? &body->gameObject() : nullptr;
  h.serial = nextSerial++;

  btCollisionObject& object = collider.object;
  object.setCollisionShape(collider.shape->shape.get());
  object.setWorldTransform(collider.WorldPose());
  object.setFriction(owner.material().friction);
  object.setRestitution(owner.material().restitution);
  // The same collision object serves every join, so the bit is cleared first; otherwise a former
  // trigger that rejoins as solid would still let things through.
  int flags = object.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (owner.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object.setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
  // Sleeping statics are left out of Bullet's per-step bounding box update; moved ones are
  // updated by hand (PullPoses).
  object.forceActivationState(h.moves ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  collider.layer = h.object->layer();
  Insert(object, collider.layer);
  collider.inWorld = true;
  // The list decides who keeps the pose current: PushPoses moves riding triggers after every step,
  // while PullPoses updates statics only when their Transform moved.
  if (h.moves) {
    movingTriggers.push_back(&collider);
  } else {
    statics.Add(collider, owner.transform());
  }
}

void PhysicsWorld::Impl::QueueLeave(PhysicsHandle& handle) {
  if (handle.leaving) return;
  handle.leaving = true;
  leaving.push_back(&handle);
}

void PhysicsWorld::Impl::LeaveNow(PhysicsHandle& handle) {
  if (handle.leaving) {
    handle.leaving = false;
    std::erase(leaving, &handle);
  }
  if (handle.kind == PhysicsHandle::Kind::Body) LeaveBody(static_cast<Rigidbody*>(handle.component)->state());
  else LeaveCollider(*static_cast<Collider*>(handle.component)->state());
}

void PhysicsWorld::Impl::ProcessLeaving() {
  // Exits run game hooks, which may switch off more objects: take the queue until it stays empty.
  while (!leaving.empty()) {
    // The front is read afresh on each pass because hooks may add or erase entries; LeaveNow
    // removes this one, which moves the loop on.
    PhysicsHandle* handle = leaving.front();
    LeaveNow(*handle);
  }
}

void PhysicsWorld::Impl::LeaveBody(Rigidbody::State& body) {
  if (!body.inWorld) return;
  ++revision;
  for (btActionInterface* action : body.actions) world.removeAction(action);
  world.removeRigidBody(&body.body);
  body.inWorld = false;
  std::erase(bodies, &body);
  // Comes last, so hooks run by the exits find the body already out of the world and the list.
  contacts.Forget(body.handle);
}

void PhysicsWorld::Impl::LeaveCollider(Collider::State& collider) {
  if (Rigidbody* body = collider.compoundOf) {
    // Done before the rebuild, which can renumber the compound children that ColliderAt looks up
    // by index.
    contacts.ForgetCollider(collider.owner);
    body->state().RebuildCompound();
    collider.compoundOf = nullptr;
  }
  if (collider.inWorld) {
    ++revision;
    world.removeCollisionObject(&collider.object);
    collider.inWorld = false;
    statics.Remove(collider);
    std::erase(movingTriggers, &collider);
    contacts.Forget(collider.handle);
  }
  // Built afresh when it joins again, so changed settings take effect then.
  collider.shape.reset();
}

}  // namespace engine
