// The road effects' pool of quads: only the quads in use are drawn, never more than it has room
// for, each as the same two triangles of its own four corners.
#include <gtest/gtest.h>

#include "content/locations/QuadPool.h"
#include "platform/core/Scene.h"
#include "tests/support/EngineFixture.h"

namespace mt::content {
namespace {

TEST(QuadPool, DrawsExactlyTheQuadsShownWithinItsRoom) {
  test::EngineFixture fixture;
  std::shared_ptr<engine::Mesh> pool;
  fixture.Load([&](engine::Scene& s) { pool = AttachQuadPool(s.CreateObject("Pool"), "pool", 3, nullptr); });
  EXPECT_TRUE(pool->indices.empty()) << "a new pool draws nothing";
  struct Case {
    std::size_t shown, drawn;
  };
  const Case cases[] = {{2, 2}, {5, 3}, {1, 1}, {3, 3}, {0, 0}, {3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    ShowQuads(*pool, c.shown);
    ASSERT_EQ(pool->indices.size(), c.drawn * 6);
    for (std::size_t q = 0; q < c.drawn; ++q) {
      const auto b = std::uint32_t(q * 4);
      const std::vector<std::uint32_t> expected{b, b + 2, b + 1, b + 1, b + 2, b + 3};
      EXPECT_EQ(std::vector<std::uint32_t>(pool->indices.begin() + std::ptrdiff_t(q * 6),
                                           pool->indices.begin() + std::ptrdiff_t(q * 6 + 6)),
                expected);
    }
  }
  EXPECT_EQ(pool->positions.size(), 12u) << "the room stays";
}

}  // namespace
}  // namespace mt::content
