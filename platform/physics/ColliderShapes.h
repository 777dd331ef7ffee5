#pragma once
// Turns a Collider's settings into a Bullet shape. Sizes are baked with the object's scale when
// the collider joins the world.
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <glm/glm.hpp>

namespace engine {

class Collider;

/// A shape with whatever it points into (a triangle mesh keeps its own copy of the vertices).
struct BuiltShape {
  std::unique_ptr<btCollisionShape> shape;
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
};

/// The shape for `collider` at `scale`; no shape for a mesh collider without triangles.
std::unique_ptr<BuiltShape> BuildColliderShape(const Collider& collider, const glm::vec3& scale);

}  // namespace engine
