// The land beyond the verges in tiles: together they are exactly the land of one piece, meet
// without cracks or shading seams, and each is small enough for the camera to leave out.
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "content/track/TerrainRelief.h"
#include "content/track/TrackGenerator.h"
#include "platform/desktop/render/ViewMath.h"

namespace mt::content {
namespace {

constexpr float kCell = 30.0f;
constexpr int kTileCells = 8;

const TrackLayout& Loop() {
  static const TrackLayout t = [] {
    TrackParams params;
    params.shape = TrackShape::Open;
    params.seed = 11;
    params.length = 2500;
    LevelSettings level;
    level.TotalEnemies = 2;
    return GenerateTrack(params, level);
  }();
  return t;
}

using Corner = std::tuple<float, float, float>;
using Triangle = std::tuple<Corner, Corner, Corner>;

Corner CornerOf(const glm::vec3& p) { return {p.x, p.y, p.z}; }

std::multiset<Triangle> TrianglesOf(const engine::Mesh& m) {
  std::multiset<Triangle> out;
  for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3)
    out.insert({CornerOf(m.positions[m.indices[t]]), CornerOf(m.positions[m.indices[t + 1]]),
                CornerOf(m.positions[m.indices[t + 2]])});
  return out;
}

TEST(ReliefTiles, TogetherAreTheWholeLandWithItsHeightsAndShading) {
  const auto whole = ReliefMesh(Loop(), kCell);
  const auto tiles = ReliefTiles(Loop(), kCell, kTileCells);
  ASSERT_GT(tiles.size(), 4u);
  std::map<Corner, glm::vec3> normalAt;
  for (std::size_t i = 0; i < whole->positions.size(); ++i) normalAt[CornerOf(whole->positions[i])] = whole->normals[i];

  std::multiset<Triangle> joined;
  for (const auto& tile : tiles) {
    ASSERT_FALSE(tile->indices.empty()) << "a tile with nothing to draw is left out";
    ASSERT_EQ(tile->normals.size(), tile->positions.size());
    for (std::size_t i = 0; i < tile->positions.size(); ++i) {
      const glm::vec3& p = tile->positions[i];
      // The land's own height there, and the normal the single piece has: an edge vertex is
      // the same in both tiles it borders, so they meet without a crack or a crease of light.
      EXPECT_FLOAT_EQ(p.y, ReliefHeight({p.x, p.z}, Loop().line->DistanceTo({p.x, p.z}) - Loop().width * 0.5f));
      ASSERT_TRUE(normalAt.contains(CornerOf(p)));
      EXPECT_EQ(tile->normals[i], normalAt[CornerOf(p)]);
    }
    const auto mine = TrianglesOf(*tile);
    joined.insert(mine.begin(), mine.end());
  }
  EXPECT_EQ(joined, TrianglesOf(*whole)) << "every square of land in exactly one tile";
}

TEST(ReliefTiles, EachCoversOneSquareOfTheGrid) {
  const float side = kCell * kTileCells;
  for (const auto& tile : ReliefTiles(Loop(), kCell, kTileCells)) {
    const glm::vec3 lo = tile->boundsMin(), hi = tile->boundsMax();
    EXPECT_LE(hi.x - lo.x, side + 1e-3f);
    EXPECT_LE(hi.z - lo.z, side + 1e-3f);
  }
}

TEST(ReliefTiles, TheCameraLeavesOutTheTilesBehindIt) {
  // Standing on the road's first point and looking along it, as the race starts.
  const auto& samples = Loop().line->samples();
  const glm::vec3 eye(samples[0].x, 3.0f, samples[0].y);
  const glm::vec2 ahead = glm::normalize(samples[5] - samples[0]);
  const glm::quat look = glm::angleAxis(std::atan2(ahead.x, ahead.y), glm::vec3(0, 1, 0));  // +Z along the road
  const engine::desktop::Frustum frustum(engine::desktop::MakeCameraView(eye, look, 60.0f, 16.0f / 9.0f, 0.3f, 1000.0f).viewProjection);
  int seen = 0, culled = 0;
  for (const auto& tile : ReliefTiles(Loop(), kCell, kTileCells)) {
    const glm::vec3 lo = tile->boundsMin(), hi = tile->boundsMax();
    const glm::vec3 centre = (lo + hi) * 0.5f;
    const bool sees = frustum.Sees(centre, glm::length(hi - lo) * 0.5f);
    (sees ? seen : culled)++;
    if (glm::dot(glm::vec2(centre.x, centre.z) - samples[0], ahead) < -400.0f) {
      EXPECT_FALSE(sees) << "a tile well behind the camera";
    }
  }
  EXPECT_GT(seen, 0);
  EXPECT_GT(culled, 0);
}

}  // namespace
}  // namespace mt::content
