#pragma once
// Triangle meshes: generated primitives and the track meshes the content code builds.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct Mesh {
  std::string name;
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;
  std::vector<glm::vec4> colors;  // optional per-vertex tint; empty means white
  std::vector<std::uint32_t> indices;  // triangles, counter-clockwise seen from outside
  std::uint32_t version = 1;           // bump after editing, so the renderer uploads again

  glm::vec3 boundsMin() const;
  glm::vec3 boundsMax() const;
  /// Appends another mesh moved by `transform` (to batch static geometry into one draw).
  void Append(const Mesh& other, const glm::mat4& transform);
  /// Recomputes smooth normals from the triangles.
  void ComputeNormals();

  // Primitives, centred on the origin unless said otherwise.
  static std::shared_ptr<Mesh> Box(const glm::vec3& size);
  static std::shared_ptr<Mesh> Sphere(float radius, int rings = 12, int segments = 18);
  /// Axis along Y.
  static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 18);
  static std::shared_ptr<Mesh> Capsule(float radius, float height, int segments = 16);
  /// Flat plane in XZ facing +Y, uvs repeating `tiles` times.
  static std::shared_ptr<Mesh> Plane(const glm::vec2& size, const glm::vec2& tiles = glm::vec2(1));
  /// A wedge ramp rising along +Z from height 0 to `height`.
  static std::shared_ptr<Mesh> Ramp(const glm::vec3& size);
};

}  // namespace engine
