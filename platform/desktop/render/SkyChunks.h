#pragma once
// The sky's meshes wrap all the way round the camera, yet a view sees a fifth of them or less;
// a software rasteriser shades every vertex and sets up every triangle it is given, seen or not.
// So each mesh's triangles are sorted into chunks lying close together round the camera, each
// with the cone of directions that holds it, and a frame draws only the chunks its view reaches.
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace engine::desktop {

/// Triangles lying close together: a run of a mesh's indices and the cone round them.
struct SkyChunk {
  std::uint32_t first = 0, count = 0;  // into the mesh's indices
  glm::vec3 axis{0, 1, 0};
  float sinReach = 2;  // sine of the cone's half-angle; 2 for a cone of a half-sphere or more
};

/// A run of indices drawn in one go.
struct IndexRun {
  std::uint32_t first = 0, count = 0;
};

/// Sorts the triangles of `indices` from `from` on into chunks by where they lie round the
/// camera and appends those chunks; `directions` are the vertices' unit directions. Each call
/// keeps its triangles after those of earlier calls, so a layer drawn over another stays over it.
void SortIntoChunks(std::vector<std::uint32_t>& indices, std::size_t from, std::span<const glm::vec3> directions,
                    std::vector<SkyChunk>& chunks);

/// Whether a view (directions at infinity through `viewProjection`) can see any of a chunk.
bool InView(const SkyChunk& chunk, const glm::mat4& viewProjection);

/// The runs of indices of the chunks a view can see, neighbours joined, into `runs`.
void VisibleRuns(std::span<const SkyChunk> chunks, const glm::mat4& viewProjection, std::vector<IndexRun>& runs);

}  // namespace engine::desktop
