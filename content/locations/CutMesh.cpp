/*
 * Sorts a mesh's triangles into new meshes by the piece number of their centroid; no triangle is
 * split. Take copies a vertex into a piece on first use and returns its new index. Triangles
 * sharing a vertex within a piece go on sharing it, while a vertex on a border is copied into each
 * piece that uses it.
 */
#include "content/locations/CutMesh.h"

#include <map>

namespace mt::content {
namespace {

/// A piece under construction: its mesh and where each source vertex landed in it.
struct Piece {
  std::shared_ptr<engine::Mesh> mesh;
  std::map<std::uint32_t, std::uint32_t> moved;

  std::uint32_t Take(const engine::Mesh& from, std::uint32_t i) {
    // The size before the push is the new index: taking vertices 7, 9 and 7 into an empty piece
    // returns 0, 1 and 0.
    const auto [at, fresh] = moved.try_emplace(i, std::uint32_t(mesh->positions.size()));
    if (fresh) {
      mesh->positions.push_back(from.positions[i]);
      // A mesh without normals, uvs or colours gives pieces without them.
      if (i < from.normals.size()) mesh->normals.push_back(from.normals[i]);
      if (i < from.uvs.size()) mesh->uvs.push_back(from.uvs[i]);
      if (i < from.colors.size()) mesh->colors.push_back(from.colors[i]);
    }
    return at->second;
  }
};

}  // namespace

std::vector<std::shared_ptr<engine::Mesh>> CutMesh(const engine::Mesh& mesh,
                                                   const std::function<int(const glm::vec3&)>& pieceOf) {
  std::map<int, Piece> pieces;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const std::uint32_t* corner = &mesh.indices[t];
    const glm::vec3 centroid = (mesh.positions[corner[0]] + mesh.positions[corner[1]] + mesh.positions[corner[2]]) / 3.0f;
    Piece& piece = pieces[pieceOf(centroid)];
    if (!piece.mesh) {
      piece.mesh = std::make_shared<engine::Mesh>();
      piece.mesh->name = mesh.name;
    }
    for (int k = 0; k < 3; ++k) piece.mesh->indices.push_back(piece.Take(mesh, corner[k]));
  }
  std::vector<std::shared_ptr<engine::Mesh>> out;
  for (auto& [key, piece] : pieces) out.push_back(std::move(piece.mesh));
  return out;
}

}  // namespace mt::content
