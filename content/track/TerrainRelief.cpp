#include "content/track/TerrainRelief.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/common/Paint.h"
#include "content/locations/CutMesh.h"
#include "content/track/RoadsidePlan.h"

namespace mt::content {
namespace {

constexpr float kSwell = 260.0f;      // metres per noise cell: broad, gentle hills
constexpr float kSunken = -0.05f;     // flat land lies just under the world floor
constexpr float kUvMetres = 8.0f;     // the ground texture repeats every 8 m, as on the floor

/// The corner the land's grid starts from: the layout's bounds widened by the scenery's reach.
glm::vec2 GridOrigin(const TrackLayout& t) {
  glm::vec2 lo(std::numeric_limits<float>::max());
  for (const glm::vec2& s : t.line->samples()) lo = glm::min(lo, s);
  return lo - (t.width * 0.5f + kSceneryReach + 80.0f);
}

float Smoothstep(float a, float b, float x) {
  const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

float ReliefHeight(const glm::vec2& p, float metresFromEdge) {
  const float rise = Smoothstep(kFlatVerge, kFullRelief, metresFromEdge);
  if (rise <= 0.0f) return kSunken;
  const float n = paint::Fractal(p.x / kSwell + 100.0f, p.y / kSwell + 100.0f, 256, 9173u, 3);
  return kSunken + rise * kReliefHeight * n * n * 1.6f;
}

std::shared_ptr<engine::Mesh> ReliefMesh(const TrackLayout& t, float cell) {
  auto m = std::make_shared<engine::Mesh>();
  m->name = "terrain";
  const glm::vec2 lo = GridOrigin(t);
  glm::vec2 hi(-std::numeric_limits<float>::max());
  for (const glm::vec2& s : t.line->samples()) hi = glm::max(hi, s);
  hi += t.width * 0.5f + kSceneryReach + 80.0f;
  const int nx = int(std::ceil((hi.x - lo.x) / cell)), nz = int(std::ceil((hi.y - lo.y) / cell));
  const float edge = t.width * 0.5f;
  for (int z = 0; z <= nz; ++z)
    for (int x = 0; x <= nx; ++x) {
      const glm::vec2 p(lo.x + cell * float(x), lo.y + cell * float(z));
      const float y = ReliefHeight(p, t.line->DistanceTo(p) - edge);
      m->positions.emplace_back(p.x, y, p.y);
      m->uvs.emplace_back(p.x / kUvMetres, p.y / kUvMetres);
    }
  const auto row = std::uint32_t(nx + 1);
  const auto flat = [&](std::uint32_t i) { return m->positions[i].y <= kSunken; };
  for (std::uint32_t z = 0; z < std::uint32_t(nz); ++z)
    for (std::uint32_t x = 0; x < std::uint32_t(nx); ++x) {
      const std::uint32_t a = z * row + x, b = a + 1, c = a + row, d = c + 1;
      // Flat squares lie under the world floor and would only be drawn to be hidden.
      if (flat(a) && flat(b) && flat(c) && flat(d)) continue;
      m->indices.insert(m->indices.end(), {a, c, b, b, c, d});  // facing up, as the world floor
    }
  m->ComputeNormals();
  return m;
}

std::vector<std::shared_ptr<engine::Mesh>> ReliefTiles(const TrackLayout& t, float cell, int tileCells) {
  // Cut from the whole grid, so the tiles share their edge vertices and normals exactly.
  const glm::vec2 lo = GridOrigin(t);
  const float tile = cell * float(tileCells);
  const int across = 1 << 15;  // more tiles to a row than any track has
  return CutMesh(*ReliefMesh(t, cell), [&](const glm::vec3& p) {
    return int(std::floor((p.z - lo.y) / tile)) * across + int(std::floor((p.x - lo.x) / tile));
  });
}

}  // namespace mt::content
