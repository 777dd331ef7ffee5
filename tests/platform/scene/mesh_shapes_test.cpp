// The primitives the scenery and the trucks are built of: closed, facing out, and without
// triangles of no area (each costs a software rasteriser as much as a visible one).
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "platform/scene/Mesh.h"

namespace {

using engine::Mesh;

TEST(MeshShapes, EveryTriangleHasAreaAndFacesOutwards) {
  struct Case {
    const char* name;
    std::shared_ptr<Mesh> mesh;
    std::size_t triangles;
  };
  const Case cases[] = {
      {"sphere 4x6", Mesh::Sphere(0.5f, 4, 6), 36},  // two fans of six and two rows of twelve
      {"sphere 6x8", Mesh::Sphere(0.5f, 6, 8), 80},
      {"capsule", Mesh::Capsule(0.5f, 2.0f, 8), 112},
      {"cylinder", Mesh::Cylinder(0.5f, 1.0f, 5), 20},
      {"box", Mesh::Box(glm::vec3(1)), 12},
  };
  for (const Case& c : cases) {
    const Mesh& m = *c.mesh;
    EXPECT_EQ(m.indices.size(), c.triangles * 3) << c.name;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
      const glm::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], d = m.positions[m.indices[i + 2]];
      const glm::vec3 normal = glm::cross(b - a, d - a);
      EXPECT_GT(glm::length(normal), 1e-5f) << c.name << " triangle " << i / 3 << " has no area";
      EXPECT_GT(glm::dot(normal, (a + b + d) / 3.0f), 0.0f) << c.name << " triangle " << i / 3 << " faces inwards";
    }
  }
}

}  // namespace
