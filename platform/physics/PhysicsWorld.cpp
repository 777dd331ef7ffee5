/*
 * Runs a physics step around Bullet's own and applies changes to gravity and the layer matrix to
 * objects already in the world. Before the step, a Transform that differs from a body's synced
 * pose counts as moved by game code and is taken over; after it, active dynamic bodies write their
 * poses back. The lists of bodies, statics and riding triggers are shared with the code that joins
 * and removes objects, so queued leavers are cleared before a step walks them.
 */
#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/ContactSurfaces.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {

// Static because it runs in the initializer of `configuration`, the first member built, before the
// rest of Impl exists.
btDefaultCollisionConstructionInfo PhysicsWorld::Impl::PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
  return info;
}

PhysicsWorld::Impl::Impl() {
  world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
  // Statics sleep and are updated by hand when moved; Bullet need not touch them every step.
  world.setForceUpdateAllAabbs(false);
  world.getPairCache()->setOverlapFilterCallback(&pairFilter);
  InstallContactSurfaces();
}

void PhysicsWorld::Impl::PullPoses() {
  for (Rigidbody::State* body : bodies) {
    // Taken for every body, before a teleport, drag or the solver can change it.
    body->velocityBeforeStep = body->body.getLinearVelocity();
    FollowLayer(body->handle, body->layer, body->body);
    const Transform& t = body->owner.transform();
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    // The comparison is exact, so even a tiny change to the Transform counts as a move.
    if (position == body->syncedPosition && rotation == body->syncedRotation) continue;
    if (body->kinematic) {
      // Only the pose: Bullet works the kinematic body's velocity out from the move.
      body->body.setWorldTransform(body->BodyFrame(position, rotation));
      body->syncedPosition = position;
      body->syncedRotation = rotation;
    } else {
      body->PlaceAtTransform(true);
    }
  }
  statics.ForEachMoved([&](Collider::State& collider) {
    collider.object.setWorldTransform(collider.WorldPose());
    world.updateSingleAabb(&collider.object);
  });
}

void PhysicsWorld::Impl::ApplyDrag(float dt) {
  for (Rigidbody::State* body : bodies) {
    if (body->kinematic) continue;
    // With drag 0.7 and a step of 0.02 the factor is 0.986, so 10 m/s becomes 9.86. Where drag x
    // step exceeds 1 the clamp stops the body instead of reversing it.
    if (body->drag > 0.0f) body->body.setLinearVelocity(body->body.getLinearVelocity() * std::max(0.0f, 1.0f - body->drag * dt));
    if (body->angularDrag > 0.0f)
      body->body.setAngularVelocity(body->body.getAngularVelocity() * std::max(0.0f, 1.0f - body->angularDrag * dt));
  }
}

void PhysicsWorld::Impl::PushPoses() {
  for (Rigidbody::State* body : bodies)
    if (!body->kinematic && body->body.isActive()) body->WriteTransform();
  // Must follow the loop above, so that triggers take the pose their body has just written, not
  // the previous step's.
  for (Collider::State* trigger : movingTriggers) {
    FollowLayer(trigger->handle, trigger->layer, trigger->object);
    trigger->object.setWorldTransform(trigger->WorldPose());
    world.updateSingleAabb(&trigger->object);
  }
}

PhysicsWorld::PhysicsWorld(Scene& /*scene*/) : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::gravity() const { return ToGlm(impl_->world.getGravity()); }

void PhysicsWorld::setGravity(const glm::vec3& g) {
  impl_->world.setGravity(ToBt(g));
  // Bullet skips sleeping bodies here; they must fall the new way when they wake.
  for (Rigidbody::State* body : impl_->bodies)
    if (body->gravity) body->body.setGravity(ToBt(g));
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  // Refused here because LayerMatrix::Row wraps its index: 33 would read row 1.
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  // The matrix must change before the refilters below, since MaskOf reads the new mask from it.
  impl_->layers.SetCollide(a, b, !ignore);
  // Pairs already made between the two layers must be made again under the new rule.
  auto refilter = [&](Collider::State& collider) {
    if (collider.layer == a || collider.layer == b) impl_->Refilter(collider.object, collider.layer);
  };
  for (Rigidbody::State* body : impl_->bodies)
    if (body->layer == a || body->layer == b) impl_->Refilter(body->body, body->layer);
  impl_->statics.ForEach(refilter);
  for (Collider::State* trigger : impl_->movingTriggers) refilter(*trigger);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const { return !impl_->layers.Collide(a, b); }

void PhysicsWorld::FixedStep(float dt) {
  Impl& w = *impl_;
  ++w.revision;
  w.ProcessLeaving();
  w.PullPoses();
  w.ApplyDrag(dt);
  // With 0 as the substep limit Bullet takes a single step of exactly dt, with no leftover time
  // carried over.
  w.world.stepSimulation(dt, 0, dt);
  w.PushPoses();
  // Runs after PushPoses, so hooks see the poses of this step; objects they switch off are only
  // queued.
  w.contacts.Dispatch(w.dispatcher);
}

void PhysicsWorld::SafePoint() { impl_->ProcessLeaving(); }

}  // namespace engine
