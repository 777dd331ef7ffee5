/*
 * Builds the small meshes that roadside scenery is assembled from, at unit size. Each function
 * makes its mesh on the first call, keeps it in a static and hands out a const reference to that
 * same mesh from then on. Callers therefore share one copy and must not expect a fresh one to
 * alter. The pyramid is faceted, with corners of its own for each face, while the fir cone shares
 * corners to look smooth.
 */
#include "content/locations/SceneryShapes.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace mt::content {
namespace {

constexpr float kTau = 6.2831853f;

// Appends three new corners, even where a neighbour has the same point, so each face keeps its own
// flat normal. The order a, b, c decides which way the normal points, and the three must not lie
// on one line, or the normal cannot be normalised.
void Triangle(engine::Mesh& m, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
  const auto at = std::uint32_t(m.positions.size());
  const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
  m.positions.insert(m.positions.end(), {a, b, c});
  m.normals.insert(m.normals.end(), {n, n, n});
  m.uvs.insert(m.uvs.end(), {{0, 0}, {1, 0}, {0.5f, 1}});
  m.indices.insert(m.indices.end(), {at, at + 1, at + 2});
}

}  // namespace

const engine::Mesh& UnitPyramid() {
  static const std::shared_ptr<engine::Mesh> mesh = [] {
    auto m = std::make_shared<engine::Mesh>();
    m->name = "pyramid";
    const glm::vec3 apex(0, 0.5f, 0);
    const glm::vec3 c[4] = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, 0.5f}, {-0.5f, -0.5f, 0.5f}};
    // Taking the next corner before the current one turns the faces outwards: for i = 0 the normal
    // points towards -z and up.
    for (int i = 0; i < 4; ++i) Triangle(*m, c[(i + 1) % 4], c[i], apex);
    return m;
  }();
  return *mesh;
}

const engine::Mesh& UnitTuft() {
  static const std::shared_ptr<engine::Mesh> mesh = [] {
    auto m = std::make_shared<engine::Mesh>();
    m->name = "tuft";
    constexpr int kBlades = 5;
    for (int i = 0; i < kBlades; ++i) {
      // The remainders vary the blades without random numbers: lean alternates between 0.35 and
      // 0.45, and the height below steps through 0.7, 0.85 and 1.0, so blade 2 leans 0.35 and is
      // the tallest.
      const float a = kTau * float(i) / kBlades, lean = 0.35f + 0.1f * float(i % 2);
      const glm::vec3 out(std::sin(a), 0, std::cos(a));
      const glm::vec3 side(out.z, 0, -out.x);
      const glm::vec3 root = out * 0.12f, tip = out * lean + glm::vec3(0, 0.7f + 0.3f * float(i % 3) / 2.0f, 0);
      const glm::vec3 l = root - side * 0.09f, r = root + side * 0.09f;
      // Both faces on the same three corners, lit as the ground under them is.
      const auto at = std::uint32_t(m->positions.size());
      m->positions.insert(m->positions.end(), {l, r, tip});
      m->normals.insert(m->normals.end(), 3, glm::vec3(0, 1, 0));
      m->uvs.insert(m->uvs.end(), {{0, 0}, {1, 0}, {0.5f, 1}});
      m->indices.insert(m->indices.end(), {at, at + 1, at + 2, at + 1, at, at + 2});
    }
    return m;
  }();
  return *mesh;
}

const engine::Mesh& UnitRock() {
  static const std::shared_ptr<engine::Mesh> mesh = [] {
    auto m = engine::Mesh::Sphere(0.5f, 4, 7);
    m->name = "rock";
    // Dent the sphere by a fixed pattern so it reads as stone, flat underneath.
    for (glm::vec3& p : m->positions) {
      // The factor stays between 0.64 and 1, so the rock never grows beyond the ball's radius of
      // 0.5. It depends on position alone, so corners that coincide move together and no crack
      // opens.
      const float bump = 0.82f + 0.18f * std::sin(p.x * 11.0f + p.z * 7.0f) * std::cos(p.y * 9.0f);
      p *= bump;
      p.y = std::max(p.y, -0.3f);
    }
    // The dents and the flattened underside have moved the points, so the ball's own normals no
    // longer fit.
    m->ComputeNormals();
    return m;
  }();
  return *mesh;
}

const engine::Mesh& UnitTrunk() {
  static const auto mesh = engine::Mesh::Cylinder(0.5f, 1.0f, 5);
  return *mesh;
}

const engine::Mesh& UnitCrown() {
  static const auto mesh = engine::Mesh::Sphere(0.5f, 4, 6);
  return *mesh;
}

const engine::Mesh& UnitFirCone() {
  static const std::shared_ptr<engine::Mesh> mesh = [] {
    auto m = std::make_shared<engine::Mesh>();
    m->name = "fir_cone";
    constexpr int kSides = 7;
    // Shared ring vertices: smooth shading, and a third of the vertices of a faceted cone.
    for (int i = 0; i < kSides; ++i) {
      const float a = kTau * float(i) / kSides;
      m->positions.emplace_back(0.5f * std::cos(a), -0.5f, 0.5f * std::sin(a));
      m->uvs.emplace_back(float(i) / kSides, 0.0f);
    }
    m->positions.emplace_back(0.0f, 0.5f, 0.0f);
    m->uvs.emplace_back(0.5f, 1.0f);
    // The ring fills indices 0 to 6, so the tip, added straight after it, is index 7.
    const auto tip = std::uint32_t(kSides);
    // The remainder closes the ring: the last side, i = 6, joins corners 6, 7 and 0.
    for (std::uint32_t i = 0; i < std::uint32_t(kSides); ++i)
      m->indices.insert(m->indices.end(), {i, tip, (i + 1) % std::uint32_t(kSides)});
    m->ComputeNormals();
    return m;
  }();
  return *mesh;
}

}  // namespace mt::content
