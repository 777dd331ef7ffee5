// The shared scenery that spans the world comes in pieces the camera can leave out: the
// mountain ring in arcs that still close round the valley, the interchanges' piers per
// interchange.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/locations/Scenery.h"
#include "gameplay/GManger.h"
#include "platform/core/Scene.h"
#include "platform/scene/Renderers.h"
#include "tests/support/FreshRun.h"
#include "tests/support/GameplayFixture.h"

namespace mt::content {
namespace {

struct Sphere {
  glm::vec3 centre;
  float radius;
};

Sphere BoundsOf(const engine::Mesh& m) {
  const glm::vec3 lo = m.boundsMin(), hi = m.boundsMax();
  return {(lo + hi) * 0.5f, glm::length(hi - lo) * 0.5f};
}

float Cross(const glm::vec2& a, const glm::vec2& b) { return a.x * b.y - a.y * b.x; }

bool Covers(const engine::Mesh& m, const glm::vec2& p) {
  for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    glm::vec2 c[3];
    for (int k = 0; k < 3; ++k) c[k] = {m.positions[m.indices[t + k]].x, m.positions[m.indices[t + k]].z};
    const float s0 = Cross(c[1] - c[0], p - c[0]), s1 = Cross(c[2] - c[1], p - c[1]), s2 = Cross(c[0] - c[2], p - c[2]);
    if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return true;
  }
  return false;
}

struct SharedScenery : ::testing::Test {
  test::FreshRun run;
  test::GameplayFixture f;
  void SetUp() override { f.Load(); }
};

TEST_F(SharedScenery, TheMountainArcsCloseRoundTheValleyAndEachCanBeLeftOut) {
  std::vector<const engine::Mesh*> arcs{f.gm->Mountain->mesh.get()};
  for (const engine::Transform* child : f.gm->Mountain->gameObject().transform().children())
    arcs.push_back(child->gameObject().GetComponent<engine::MeshRenderer>()->mesh.get());
  ASSERT_GT(arcs.size(), 4u);
  for (const engine::Mesh* arc : arcs) {
    const Sphere s = BoundsOf(*arc);
    // Well clear of the valley where the tracks lie, so no truck's shadow reaches it and a
    // camera looking away from it leaves it out.
    EXPECT_GT(glm::length(glm::vec2(s.centre.x, s.centre.z)) - s.radius, 0.5f * kWorldHalfSize);
  }
  // Walking round the ring under the crest, every step is on some arc: no gap between them.
  for (int deg = 0; deg < 360; ++deg) {
    const float a = glm::radians(float(deg) + 0.5f);
    const glm::vec2 p = glm::vec2(std::sin(a), std::cos(a)) * (0.85f * kWorldHalfSize);
    bool covered = false;
    for (const engine::Mesh* arc : arcs) covered = covered || Covers(*arc, p);
    EXPECT_TRUE(covered) << deg << " degrees round";
  }
}

TEST_F(SharedScenery, EachInterchangeHasItsOwnPiersBesideIt) {
  ASSERT_EQ(f.gm->InterchangeRoad.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string prefix = "InterchangePiers" + std::to_string(i) + "_";
    const engine::GameObject* piers = nullptr;
    for (const auto& obj : f.fx.scene().objects())
      if (obj->name().starts_with(prefix)) piers = obj.get();
    ASSERT_NE(piers, nullptr) << i;
    const Sphere s = BoundsOf(*piers->GetComponent<engine::MeshRenderer>()->mesh);
    const glm::vec3 deck = f.gm->InterchangeRoad[i]->transform().position();
    EXPECT_LT(glm::length(s.centre - deck), 150.0f) << i;
    EXPECT_LT(s.radius, 150.0f) << i;
  }
}

}  // namespace
}  // namespace mt::content
