#pragma once
// The separate pieces a merged mesh was put together from -- each trunk, crown, post or stone --
// found by the corners their triangles share, so the renderer can lay them out one after the
// other and draw only some of them far away.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Mesh.h"

namespace engine::desktop {

struct MeshPiece {
  std::vector<std::uint32_t> triangles;  // where each of its triangles starts in the mesh's index list
  glm::vec3 centre{0.0f};                // of its bounding box
  float radius = 0.0f;                   // half its bounding box's diagonal
};

/// The mesh's triangles grouped into pieces: two triangles are of one piece when they share a
/// corner or a corner's position (a box's faces have corners of their own). Pieces come in the
/// order of their first triangle; an index past the vertices is skipped with its triangle.
std::vector<MeshPiece> SplitIntoPieces(const Mesh& mesh);

/// `mesh` with its triangles and vertices laid out piece after piece in the order of `pieces`
/// (which must come from this mesh); appends to `out`. Returns the index count after each piece.
std::vector<std::uint32_t> LayOutPieces(const Mesh& mesh, const std::vector<const MeshPiece*>& pieces, Mesh& out);

}  // namespace engine::desktop
