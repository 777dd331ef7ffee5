#include "content/trucks/TruckShapes.h"

namespace mt::content {
namespace {

/// The outline point `p` at `depth` along the axis, as a 3D point.
glm::vec3 At(const glm::vec2& p, float depth, Along axis) {
  return axis == Along::X ? glm::vec3(depth, p.y, p.x) : glm::vec3(p.x, p.y, depth);
}

/// One flat face of corner points wound counter-clockwise seen from outside, as a fan.
void Face(engine::Mesh& m, const std::vector<glm::vec3>& corners) {
  const glm::vec3 normal = glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
  const auto first = std::uint32_t(m.positions.size());
  for (const glm::vec3& c : corners) {
    m.positions.push_back(c);
    m.normals.push_back(normal);
    m.uvs.push_back({c.x + c.z, c.y});
  }
  for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) m.indices.insert(m.indices.end(), {first, first + i, first + i + 1});
}

}  // namespace

engine::Mesh Extrude(const std::vector<glm::vec2>& outline, float length, Along axis) {
  engine::Mesh m;
  m.name = "extruded";
  const float h = 0.5f * length;
  // Along X the outline's (z, y) frame is mirrored against (x, y): swap the ends so every face
  // still winds counter-clockwise from outside.
  const float nearEnd = axis == Along::X ? h : -h, farEnd = -nearEnd;
  const std::size_t n = outline.size();
  std::vector<glm::vec3> cap;
  for (std::size_t i = n; i-- > 0;) cap.push_back(At(outline[i], nearEnd, axis));
  Face(m, cap);
  cap.clear();
  for (std::size_t i = 0; i < n; ++i) cap.push_back(At(outline[i], farEnd, axis));
  Face(m, cap);
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec2 a = outline[i], b = outline[(i + 1) % n];
    Face(m, {At(a, nearEnd, axis), At(b, nearEnd, axis), At(b, farEnd, axis), At(a, farEnd, axis)});
  }
  return m;
}

}  // namespace mt::content
