/*
 * Finds the connected groups of triangles in a merged mesh and writes them out again, one group
 * after another. SplitIntoPieces joins vertices in disjoint sets, first by equal position and then
 * along triangles, and after that sorts the triangles by root and measures each group.
 * LayOutPieces copies the chosen groups in the caller's order; it reads their triangle offsets
 * unchecked, so they must belong to the same mesh.
 */
#include "platform/desktop/render/MeshPieces.h"

#include <bit>
#include <numeric>
#include <unordered_map>

namespace engine::desktop {
namespace {

/// Disjoint sets over the vertices, halving paths as it goes.
class Groups {
 public:
  explicit Groups(std::size_t n) : parent_(n) { std::iota(parent_.begin(), parent_.end(), 0u); }
  std::uint32_t Root(std::uint32_t v) {
    while (parent_[v] != v) v = parent_[v] = parent_[parent_[v]];
    return v;
  }
  // The lower root wins, so a set's root is its smallest vertex: joining 7 with 3 and then 3 with
  // 1 leaves 1 as the root of all three.
  void Join(std::uint32_t a, std::uint32_t b) {
    a = Root(a), b = Root(b);
    if (a != b) parent_[std::max(a, b)] = std::min(a, b);
  }

 private:
  std::vector<std::uint32_t> parent_;
};

struct PositionHash {
  std::size_t operator()(const glm::vec3& p) const {
    const auto bits = [](float f) { return std::size_t(std::bit_cast<std::uint32_t>(f)); };
    return bits(p.x) * 73856093u ^ bits(p.y) * 19349663u ^ bits(p.z) * 83492791u;
  }
};

bool TriangleFits(const Mesh& mesh, std::size_t first) {
  const std::size_t n = mesh.positions.size();
  return mesh.indices[first] < n && mesh.indices[first + 1] < n && mesh.indices[first + 2] < n;
}

}  // namespace

std::vector<MeshPiece> SplitIntoPieces(const Mesh& mesh) {
  Groups groups(mesh.positions.size());
  std::unordered_map<glm::vec3, std::uint32_t, PositionHash> firstAt;
  firstAt.reserve(mesh.positions.size());
  for (std::uint32_t v = 0; v < mesh.positions.size(); ++v) {
    const auto [it, fresh] = firstAt.try_emplace(mesh.positions[v], v);
    // Connects faces that meet in space but share no index.
    if (!fresh) groups.Join(it->second, v);
  }
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
    if (TriangleFits(mesh, t)) {
      groups.Join(mesh.indices[t], mesh.indices[t + 1]);
      groups.Join(mesh.indices[t], mesh.indices[t + 2]);
    }

  std::vector<MeshPiece> pieces;
  std::vector<glm::vec3> lo, hi;
  std::unordered_map<std::uint32_t, std::size_t> pieceOf;
  // Roots are final only once all the joins are done, hence a second walk over the triangles.
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    if (!TriangleFits(mesh, t)) continue;
    const auto [it, fresh] = pieceOf.try_emplace(groups.Root(mesh.indices[t]), pieces.size());
    if (fresh) {
      pieces.emplace_back();
      lo.push_back(glm::vec3(std::numeric_limits<float>::max()));
      hi.push_back(glm::vec3(std::numeric_limits<float>::lowest()));
    }
    const std::size_t p = it->second;
    pieces[p].triangles.push_back(std::uint32_t(t));
    for (std::size_t c = 0; c < 3; ++c) {
      lo[p] = glm::min(lo[p], mesh.positions[mesh.indices[t + c]]);
      hi[p] = glm::max(hi[p], mesh.positions[mesh.indices[t + c]]);
    }
  }
  // A box from (0,0,0) to (2,4,4) has a diagonal of 6, which gives radius 3 around (1,2,2).
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    pieces[p].centre = (lo[p] + hi[p]) * 0.5f;
    pieces[p].radius = glm::length(hi[p] - lo[p]) * 0.5f;
  }
  return pieces;
}

std::vector<std::uint32_t> LayOutPieces(const Mesh& mesh, const std::vector<const MeshPiece*>& pieces, Mesh& out) {
  constexpr std::uint32_t kUnplaced = ~0u;
  std::vector<std::uint32_t> placed(mesh.positions.size(), kUnplaced);
  const bool colored = !mesh.colors.empty();
  const auto place = [&](std::uint32_t v) {
    // A vertex is copied at its first use and later corners reuse its new number, which counts on
    // from the vertices `out` already holds.
    if (placed[v] == kUnplaced) {
      placed[v] = std::uint32_t(out.positions.size());
      out.positions.push_back(mesh.positions[v]);
      out.normals.push_back(v < mesh.normals.size() ? mesh.normals[v] : glm::vec3(0, 1, 0));
      out.uvs.push_back(v < mesh.uvs.size() ? mesh.uvs[v] : glm::vec2(0));
      if (colored) out.colors.push_back(v < mesh.colors.size() ? mesh.colors[v] : glm::vec4(1));
    }
    return placed[v];
  };
  std::vector<std::uint32_t> ends;
  ends.reserve(pieces.size());
  for (const MeshPiece* piece : pieces) {
    for (std::uint32_t t : piece->triangles)
      for (std::uint32_t c = 0; c < 3; ++c) out.indices.push_back(place(mesh.indices[t + c]));
    // Running totals, not sizes: pieces of 2 and 3 triangles laid into an empty `out` give 6 and
    // 15.
    ends.push_back(std::uint32_t(out.indices.size()));
  }
  ++out.version;
  return ends;
}

}  // namespace engine::desktop
