/*
 * Builds and combines triangle meshes held as parallel vertex arrays and an index list. The shape
 * makers fill a new Mesh directly or through Quad, giving each face with its own normal its own
 * vertices so that edges stay sharp. Append and ComputeNormals change an existing mesh and raise
 * its version.
 */
#include "platform/scene/Mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>

namespace engine {

glm::vec3 Mesh::boundsMin() const {
  // Starting from the largest float lets the first point replace it; an empty mesh reports zero
  // instead of that start value.
  glm::vec3 m(std::numeric_limits<float>::max());
  for (const auto& p : positions) m = glm::min(m, p);
  return positions.empty() ? glm::vec3(0) : m;
}

glm::vec3 Mesh::boundsMax() const {
  glm::vec3 m(std::numeric_limits<float>::lowest());
  for (const auto& p : positions) m = glm::max(m, p);
  return positions.empty() ? glm::vec3(0) : m;
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform) {
  // Taken before any vertex is added, to shift the other mesh's indices: with 4 vertices here, its
  // index 2 becomes 6.
  const auto base = std::uint32_t(positions.size());
  // The inverse transpose keeps normals at right angles to their surface under uneven scale. The
  // transform must be invertible, so no axis may be scaled to zero.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  const bool hadColors = !colors.empty() || !other.colors.empty();
  // Colours must match positions one for one, so earlier vertices are padded with white once
  // either mesh has colours. If neither has, the array stays empty.
  if (hadColors && colors.size() < positions.size()) colors.resize(positions.size(), glm::vec4(1));
  for (std::size_t i = 0; i < other.positions.size(); ++i) {
    positions.push_back(glm::vec3(transform * glm::vec4(other.positions[i], 1)));
    normals.push_back(i < other.normals.size() ? glm::normalize(normalMatrix * other.normals[i]) : glm::vec3(0, 1, 0));
    uvs.push_back(i < other.uvs.size() ? other.uvs[i] : glm::vec2(0));
    if (hadColors) colors.push_back(i < other.colors.size() ? other.colors[i] : glm::vec4(1));
  }
  for (auto idx : other.indices) indices.push_back(base + idx);
  ++version;
}

void Mesh::ComputeNormals() {
  normals.assign(positions.size(), glm::vec3(0));
  // The bound skips an incomplete triangle at the end of the list.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const auto a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // Left unnormalised on purpose of the sum: its length is twice the triangle's area, so larger
    // triangles weigh more at a shared vertex.
    const glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  // Vertices that no triangle uses, or whose sum cancels out, point up rather than being divided
  // by zero.
  for (auto& n : normals) n = glm::length(n) > 0 ? glm::normalize(n) : glm::vec3(0, 1, 0);
  ++version;
}

namespace {

// One flat quad; corners counter-clockwise seen from the side the normal points to.
void Quad(Mesh& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n, glm::vec2 uvScale = glm::vec2(1)) {
  const auto base = std::uint32_t(m.positions.size());
  m.positions.insert(m.positions.end(), {a, b, c, d});
  m.normals.insert(m.normals.end(), {n, n, n, n});
  m.uvs.insert(m.uvs.end(), {glm::vec2(0, 0), glm::vec2(uvScale.x, 0), uvScale, glm::vec2(0, uvScale.y)});
  // Two triangles share the diagonal from a to c.
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

// Uses 24 vertices, as each of the 8 corners appears once for each of the three faces that meet
// there.
std::shared_ptr<Mesh> Mesh::Box(const glm::vec3& size) {
  auto m = std::make_shared<Mesh>();
  m->name = "box";
  const glm::vec3 h = size * 0.5f;
  // Counter-clockwise in a right-handed frame when seen from outside.
  Quad(*m, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {0, 0, 1});
  Quad(*m, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {0, 0, -1});
  Quad(*m, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {1, 0, 0});
  Quad(*m, {-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-1, 0, 0});
  Quad(*m, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {0, 1, 0});
  Quad(*m, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {0, -1, 0});
  return m;
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int rings, int segments) {
  auto m = std::make_shared<Mesh>();
  m->name = "sphere";
  // Fewer than three rings or segments would not enclose a volume.
  rings = std::max(rings, 3);
  segments = std::max(segments, 3);
  for (int r = 0; r <= rings; ++r) {
    // The angle runs from 0 at the top pole to pi at the bottom one.
    const float v = float(r) / rings, phi = v * glm::pi<float>();
    // One vertex more than there are segments: the last repeats the first position but with u = 1,
    // so the texture does not run backwards across the seam.
    for (int s = 0; s <= segments; ++s) {
      const float u = float(s) / segments, theta = u * glm::two_pi<float>();
      const glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
      m->positions.push_back(n * radius);
      m->normals.push_back(n);
      m->uvs.push_back({u, v});
    }
  }
  // The rows at the poles are fans: the other half of each of their quads has no area, yet a
  // software rasteriser would still set it up.
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      // Each row holds segments + 1 vertices, and b lies directly below a. With 8 segments, ring 1
      // and segment 2 give a = 11 and b = 20.
      const auto a = std::uint32_t(r * (segments + 1) + s), b = a + segments + 1;
      // In the top row a and a + 1 are both at the pole, and in the bottom row b and b + 1 are.
      // With 3 rings and 3 segments this leaves 12 triangles instead of 18.
      if (r > 0) m->indices.insert(m->indices.end(), {a, a + 1, b});
      if (r < rings - 1) m->indices.insert(m->indices.end(), {a + 1, b + 1, b});
    }
  return m;
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments) {
  auto m = std::make_shared<Mesh>();
  m->name = "cylinder";
  segments = std::max(segments, 3);
  const float h = height * 0.5f;
  for (int s = 0; s <= segments; ++s) {
    const float u = float(s) / segments, a = u * glm::two_pi<float>();
    const glm::vec3 n(std::cos(a), 0, std::sin(a));
    // Vertices go in pairs, bottom then top, so even indices are the lower rim.
    m->positions.insert(m->positions.end(), {n * radius + glm::vec3(0, -h, 0), n * radius + glm::vec3(0, h, 0)});
    m->normals.insert(m->normals.end(), {n, n});
    m->uvs.insert(m->uvs.end(), {glm::vec2(u, 0), glm::vec2(u, 1)});
  }
  for (int s = 0; s < segments; ++s) {
    const auto a = std::uint32_t(s * 2);
    // For s = 1 this gives (2, 3, 4) and (3, 5, 4), both facing outward.
    m->indices.insert(m->indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
  }
  for (int cap = 0; cap < 2; ++cap) {
    const float y = cap ? h : -h;
    const glm::vec3 n(0, cap ? 1 : -1, 0);
    // The caps do not reuse the wall's rim, whose normals point sideways.
    const auto centre = std::uint32_t(m->positions.size());
    m->positions.push_back({0, y, 0});
    m->normals.push_back(n);
    m->uvs.push_back({0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
      const float a = float(s) / segments * glm::two_pi<float>();
      m->positions.push_back({std::cos(a) * radius, y, std::sin(a) * radius});
      m->normals.push_back(n);
      m->uvs.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int s = 0; s < segments; ++s) {
      const auto a = centre + 1 + s;
      // The two caps face opposite ways, so the top one runs round its ring in reverse.
      if (cap) m->indices.insert(m->indices.end(), {centre, a + 1, a});
      else m->indices.insert(m->indices.end(), {centre, a, a + 1});
    }
  }
  return m;
}

std::shared_ptr<Mesh> Mesh::Capsule(float radius, float height, int segments) {
  auto m = Sphere(radius, segments, segments);
  m->name = "capsule";
  // The height includes both round ends: height 2 with radius 0.5 moves each half by 0.5, so the
  // tips reach 1 and -1. A height below the diameter leaves a plain sphere.
  const float stretch = std::max(0.0f, height * 0.5f - radius);
  // A whole ring shares one y and moves together, so the triangles between the two halves stretch
  // into the wall.
  for (auto& p : m->positions) p.y += p.y >= 0 ? stretch : -stretch;
  return m;
}

std::shared_ptr<Mesh> Mesh::Plane(const glm::vec2& size, const glm::vec2& tiles) {
  auto m = std::make_shared<Mesh>();
  m->name = "plane";
  const glm::vec2 h = size * 0.5f;
  // The tile counts become the far corner's texture coordinates, so tiles of (4, 2) repeat the
  // texture 4 times across and 2 times along.
  Quad(*m, {-h.x, 0, h.y}, {h.x, 0, h.y}, {h.x, 0, -h.y}, {-h.x, 0, -h.y}, {0, 1, 0}, tiles);
  return m;
}

std::shared_ptr<Mesh> Mesh::Ramp(const glm::vec3& size) {
  auto m = std::make_shared<Mesh>();
  m->name = "ramp";
  const float hx = size.x * 0.5f, hz = size.z * 0.5f, top = size.y;
  // At right angles to the rise from -hz to hz: a size of (2, 3, 4) gives (0, 0.8, -0.6).
  const glm::vec3 slope = glm::normalize(glm::vec3(0, size.z, -size.y));
  Quad(*m, {-hx, 0, -hz}, {-hx, top, hz}, {hx, top, hz}, {hx, 0, -hz}, slope);
  std::swap(m->indices[1], m->indices[2]);  // keep the slope facing up and back
  std::swap(m->indices[4], m->indices[5]);
  Quad(*m, {hx, 0, hz}, {hx, top, hz}, {-hx, top, hz}, {-hx, 0, hz}, {0, 0, 1});
  const auto base = std::uint32_t(m->positions.size());
  // Each side is a triangle with its own three vertices, the +x side first.
  for (float x : {hx, -hx}) {
    m->positions.insert(m->positions.end(), {{x, 0, -hz}, {x, 0, hz}, {x, top, hz}});
    const glm::vec3 n(x > 0 ? 1 : -1, 0, 0);
    m->normals.insert(m->normals.end(), {n, n, n});
    m->uvs.insert(m->uvs.end(), {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1)});
  }
  // The sides list their corners in the same order but face opposite ways, so the first is wound
  // in reverse.
  m->indices.insert(m->indices.end(), {base, base + 2, base + 1, base + 3, base + 4, base + 5});
  return m;
}

}  // namespace engine
