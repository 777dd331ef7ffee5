/*
 * Builds the Bullet shape for a collider with the object's scale already multiplied in, so the
 * shape itself needs no scaling. Boxes, spheres and capsules are sized directly and kept above a
 * small minimum; meshes go through BuildMesh, which copies the triangles into the returned
 * BuiltShape. The result must outlive every use of its shape, because a mesh shape points into the
 * buffers beside it.
 */
#include "platform/physics/ColliderShapes.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Physics.h"

namespace engine {
namespace {

std::unique_ptr<BuiltShape> BuildMesh(const Collider& collider, const glm::vec3& scale) {
  const Mesh* mesh = collider.mesh.get();
  // Whole triangles only: 10 indices give 3 triangles, and the leftover index is not copied below.
  const std::size_t triangles = mesh ? mesh->indices.size() / 3 : 0;
  if (triangles == 0 || mesh->positions.empty()) {
    log::Warn("mesh collider on '", collider.gameObject().name(), "' has no triangles; it collides with nothing");
    return nullptr;
  }
  auto built = std::make_unique<BuiltShape>();
  built->vertices.reserve(mesh->positions.size() * 3);
  for (const glm::vec3& p : mesh->positions) {
    const glm::vec3 scaled = p * scale;
    built->vertices.insert(built->vertices.end(), {scaled.x, scaled.y, scaled.z});
  }
  built->indices.assign(mesh->indices.begin(), mesh->indices.begin() + static_cast<std::ptrdiff_t>(triangles * 3));
  // Bullet keeps these pointers rather than copying the data, so both vectors are filled first and
  // must not grow or shrink afterwards.
  built->meshInterface = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(triangles), built->indices.data(), static_cast<int>(3 * sizeof(int)),
      static_cast<int>(mesh->positions.size()), built->vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
  built->shape = std::make_unique<btBvhTriangleMeshShape>(built->meshInterface.get(), true);
  return built;
}

}  // namespace

std::unique_ptr<BuiltShape> BuildColliderShape(const Collider& collider, const glm::vec3& scale) {
  const glm::vec3 s = glm::abs(scale);
  // The capsule stands along y, so its radius follows the larger of the two sideways scales.
  const float radial = std::max(s.x, s.z);
  switch (collider.shape) {
    case ColliderShape::Box: {
      auto built = std::make_unique<BuiltShape>();
      // Bullet takes half extents: a size of 2 at scale 1.5 gives 1.5. The minimum keeps a flat or
      // zero-sized box from having no thickness.
      built->shape = std::make_unique<btBoxShape>(ToBt(glm::max(collider.size * s * 0.5f, glm::vec3(0.005f))));
      return built;
    }
    case ColliderShape::Sphere: {
      auto built = std::make_unique<BuiltShape>();
      built->shape = std::make_unique<btSphereShape>(std::max(collider.radius * std::max(radial, s.y), 0.005f));
      return built;
    }
    case ColliderShape::Capsule: {
      // The game's height is the whole capsule, caps included; Bullet's is the straight part.
      const float radius = std::max(collider.radius * radial, 0.005f);
      // Height 2 with radius 0.5 leaves a straight part of 1. Height 0.8 with the same radius
      // would give -0.2, so it is held at 0 and the capsule becomes a sphere.
      const float straight = std::max(collider.height * s.y - 2.0f * radius, 0.0f);
      auto built = std::make_unique<BuiltShape>();
      built->shape = std::make_unique<btCapsuleShape>(radius, straight);
      return built;
    }
    case ColliderShape::Mesh:
      return BuildMesh(collider, s);
  }
  return nullptr;
}

}  // namespace engine
