/*
 * Replaces the friction and bounce Bullet computed for a new contact point with a mix of the two
 * surfaces that meet there. SurfaceOf finds each side's values, and MixChildSurfaces multiplies
 * them into the point.
 */
#include "platform/physics/ContactSurfaces.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsHandle.h"

namespace engine {
namespace {

struct Surface {
  float friction;
  float restitution;
};

Surface SurfaceOf(const btCollisionObjectWrapper* wrapper, int childIndex) {
  const btCollisionObject* object = wrapper->getCollisionObject();
  const PhysicsHandle* handle = HandleOf(object);
  // Only a body needs the child index to find the collider that was hit. Other objects, and an
  // index that leads to no collider, use the values on the collision object.
  if (handle && handle->kind == PhysicsHandle::Kind::Body)
    if (const Collider* c = ColliderAt(*handle, childIndex)) return {c->material().friction, c->material().restitution};
  return {object->getFriction(), object->getRestitution()};
}

bool MixChildSurfaces(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int /*part0*/, int index0,
                      const btCollisionObjectWrapper* wrapper1, int /*part1*/, int index1) {
  const Surface a = SurfaceOf(wrapper0, index0);
  const Surface b = SurfaceOf(wrapper1, index1);
  point.m_combinedFriction = std::clamp(a.friction * b.friction, -10.0f, 10.0f);
  point.m_combinedRestitution = a.restitution * b.restitution;
  return true;
}

}  // namespace

// Bullet has one global callback pointer, so this serves all worlds in the process and may be
// repeated without harm.
void InstallContactSurfaces() { gContactAddedCallback = &MixChildSurfaces; }

}  // namespace engine
