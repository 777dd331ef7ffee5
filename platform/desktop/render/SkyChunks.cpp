#include "platform/desktop/render/SkyChunks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include <glm/gtc/constants.hpp>

namespace engine::desktop {
namespace {

// Bands of height (sines) and how many slices round the horizon each is cut into: fine where
// the view looks most, one cap straight up.
constexpr std::array<float, 5> kBandTops = {-0.2f, 0.0f, 0.2f, 0.5f, 0.8f};
constexpr std::array<int, 6> kSlices = {8, 24, 24, 24, 16, 1};
constexpr int kMaxSlices = 24;

int ChunkKey(const glm::vec3& towards) {
  const glm::vec3 centre = glm::normalize(towards);
  const auto band = int(std::upper_bound(kBandTops.begin(), kBandTops.end(), centre.y) - kBandTops.begin());
  const float turn = (std::atan2(centre.z, centre.x) + glm::pi<float>()) / glm::two_pi<float>();
  const int slices = kSlices[std::size_t(band)];
  return band * kMaxSlices + std::min(int(turn * float(slices)), slices - 1);
}

/// The cone round every corner of the chunk's triangles.
void Bound(SkyChunk& chunk, std::span<const std::uint32_t> indices, std::span<const glm::vec3> directions) {
  glm::vec3 sum(0);
  for (const std::uint32_t i : indices) sum += directions[i];
  if (glm::length(sum) < 1e-4f) return;  // spread all round: always drawn
  chunk.axis = glm::normalize(sum);
  float nearest = 1.0f;
  for (const std::uint32_t i : indices) nearest = std::min(nearest, glm::dot(chunk.axis, directions[i]));
  // A little wider than the corners, for rounding in the view's projection.
  const float angle = std::acos(std::clamp(nearest, -1.0f, 1.0f)) + 0.002f;
  chunk.sinReach = angle < glm::half_pi<float>() ? std::sin(angle) : 2.0f;
}

}  // namespace

void SortIntoChunks(std::vector<std::uint32_t>& indices, std::size_t from, std::span<const glm::vec3> directions,
                    std::vector<SkyChunk>& chunks) {
  const std::size_t triangles = (indices.size() - from) / 3;
  std::vector<int> keys(triangles);
  for (std::size_t t = 0; t < triangles; ++t) {
    const std::uint32_t* corner = &indices[from + 3 * t];
    keys[t] = ChunkKey(directions[corner[0]] + directions[corner[1]] + directions[corner[2]]);
  }
  std::vector<std::size_t> order(triangles);
  std::iota(order.begin(), order.end(), std::size_t(0));
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  std::vector<std::uint32_t> sorted;
  sorted.reserve(triangles * 3);
  for (std::size_t k = 0; k < triangles;) {
    SkyChunk chunk;
    chunk.first = std::uint32_t(from + sorted.size());
    const int key = keys[order[k]];
    for (; k < triangles && keys[order[k]] == key; ++k)
      sorted.insert(sorted.end(), indices.begin() + std::ptrdiff_t(from + 3 * order[k]),
                    indices.begin() + std::ptrdiff_t(from + 3 * order[k] + 3));
    chunk.count = std::uint32_t(from + sorted.size()) - chunk.first;
    Bound(chunk, std::span(sorted).subspan(chunk.first - from, chunk.count), directions);
    chunks.push_back(chunk);
  }
  std::copy(sorted.begin(), sorted.end(), indices.begin() + std::ptrdiff_t(from));
}

bool InView(const SkyChunk& chunk, const glm::mat4& viewProjection) {
  // At infinity only the four side planes of the view bound what it sees; each is a
  // combination of the projection's rows, its last column dropped with the camera's position.
  const glm::mat4 m = glm::transpose(viewProjection);
  const glm::vec3 w(m[3]);
  for (const glm::vec3 side : {w + glm::vec3(m[0]), w - glm::vec3(m[0]), w + glm::vec3(m[1]), w - glm::vec3(m[1])}) {
    const float length = glm::length(side);
    if (length > 0.0f && glm::dot(side, chunk.axis) < -chunk.sinReach * length) return false;
  }
  return true;
}

void VisibleRuns(std::span<const SkyChunk> chunks, const glm::mat4& viewProjection, std::vector<IndexRun>& runs) {
  runs.clear();
  for (const SkyChunk& chunk : chunks) {
    if (!InView(chunk, viewProjection)) continue;
    if (!runs.empty() && runs.back().first + runs.back().count == chunk.first)
      runs.back().count += chunk.count;
    else
      runs.push_back({chunk.first, chunk.count});
  }
}

}  // namespace engine::desktop
