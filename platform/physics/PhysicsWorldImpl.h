#pragma once
// The Bullet side of a scene's physics: the world, who is in it, and the per-step work around
// Bullet's own step (poses in, drag, step, poses out, contacts).
#include <cstdint>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/ColliderState.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/LayerFilter.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidbodyState.h"
#include "platform/physics/StaticPoseWatch.h"

namespace engine {

/// The scene frees its objects before its systems, so every body and collider has left the
/// world before it goes.
struct PhysicsWorld::Impl {
  Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  // Joining happens at once (a fresh object can be cast against straight away); leaving waits
  // for the next safe point or physics step, so a hook that switches an object off is not
  // re-entered by the exits that causes.
  void JoinBody(Rigidbody::State& body);
  void JoinCollider(Collider::State& collider);
  void QueueLeave(PhysicsHandle& handle);
  /// Leaves now (the component is being destroyed), sending the exits.
  void LeaveNow(PhysicsHandle& handle);
  void ProcessLeaving();

  // The step, in order.
  void PullPoses();
  void ApplyDrag(float dt);
  void PushPoses();

  void Insert(btCollisionObject& object, int layer);
  void Insert(btRigidBody& body, int layer);
  /// Gives an object the filter of its (new) layer and lets the broadphase pair it afresh.
  void Refilter(btCollisionObject& object, int layer);
  /// Refilters `object` when game code moved its game object to another layer.
  void FollowLayer(const PhysicsHandle& handle, int& layer, btCollisionObject& object);
  void Reinsert(Rigidbody::State& body);
  /// The layers a layer's objects touch, as Bullet's filter mask.
  int MaskOf(int layer) const { return static_cast<int>(layers.Row(layer)); }

  /// Bullet's pools of contact manifolds and pair algorithms, sized for a race: a full race
  /// uses under 20 manifolds and 30 algorithms at once, so these leave ten times the room, where
  /// Bullet's default of 4096 each costs megabytes that are never used. A busier scene still
  /// works: past the pools Bullet takes each one from the heap.
  static constexpr int kPoolSize = 256;
  static btDefaultCollisionConstructionInfo PoolSizes();

  btDefaultCollisionConfiguration configuration{PoolSizes()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  PairFilter pairFilter;
  LayerMatrix layers;
  ContactTracker contacts;

  std::vector<Rigidbody::State*> bodies;
  StaticPoseWatch statics;                       // static colliders and static triggers
  std::vector<Collider::State*> movingTriggers;  // triggers that ride on a body
  std::vector<PhysicsHandle*> leaving;
  std::uint32_t nextSerial = 1;
  /// PhysicsWorld::revision(): bumped by every change to what casts can meet.
  std::uint64_t revision = 0;

 private:
  void LeaveBody(Rigidbody::State& body);
  void LeaveCollider(Collider::State& collider);
};

}  // namespace engine
