/*
 * Gathers settled objects into shared meshes: Update, called once a frame, compares each item with
 * what it recorded for that renderer and moves it into or out of a batch. Joining, leaving and
 * vanishing only edit a batch's member list and set its dirty flag; the rebuild waits for the end
 * of Update, so several changes to one batch cost one rebuild. Rebuild appends the members'
 * meshes, and LayOut sorts the pieces of the result into clusters that IndicesFor can later cut
 * short.
 */
#include "platform/desktop/render/StaticBatcher.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/desktop/render/MeshPieces.h"
#include "platform/scene/Material.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Renderers.h"

namespace engine::desktop {
namespace {

// Floor, not a plain cast, keeps the squares equal across zero: x = -10 falls in cell -1, where
// truncation would put it in cell 0 along with x = 10.
glm::ivec2 CellOf(const glm::vec3& p) {
  return {int(std::floor(p.x / StaticBatcher::kCellSize)), int(std::floor(p.z / StaticBatcher::kCellSize))};
}

/// A piece's place in its square's shuffle, by the metre of ground it stands on: the same from
/// run to run, and the same for a trunk and the crown above it, so thinning takes whole trees.
float RankOf(const glm::vec3& centre) {
  std::uint32_t h = std::uint32_t(int(std::floor(centre.x))) * 0x9E3779B1u ^ std::uint32_t(int(std::floor(centre.z))) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // The top 24 bits fit a float exactly, so the rank stays below 1 and a share of 1 takes in every
  // piece.
  return float(h >> 8) * (1.0f / 16777216.0f);
}

struct Placed {
  glm::ivec2 cell;
  bool ground;
  float rank;
  const MeshPiece* piece;
};

// Ground first, then square by square, then by rank, so each cluster is one unbroken run of
// indices with rising ranks, as the binary search in IndicesFor needs.
bool InLayoutOrder(const Placed& a, const Placed& b) {
  if (a.ground != b.ground) return a.ground;
  if (a.cell.x != b.cell.x) return a.cell.x < b.cell.x;
  if (a.cell.y != b.cell.y) return a.cell.y < b.cell.y;
  return a.rank < b.rank;
}

// Takes a copy because nth_element reorders it; an even count gives the upper of the two middle
// values, so 1, 2, 3, 4 gives 3.
float Middle(std::vector<float> values) {
  if (values.empty()) return 0.0f;
  const auto mid = values.begin() + std::ptrdiff_t(values.size() / 2);
  std::nth_element(values.begin(), mid, values.end());
  return *mid;
}

}  // namespace

bool StaticBatcher::Mergeable(const DrawItem& item) {
  if (!item.material || (*item.material)->transparent()) return false;
  return (*item.mesh)->positions.size() <= kMaxMergedVertices;
}

void StaticBatcher::Update(std::vector<DrawItem>& items) {
  ++frame_;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    Tracked& t = tracked_[item.renderer];
    // A renderer listed twice in one frame fails the first test at its second item, which resets
    // its count, so it never settles.
    const bool same = t.seenFrame + 1 == frame_ && t.mesh == *item.mesh && t.meshVersion == (*item.mesh)->version &&
                      t.material == (item.material ? *item.material : nullptr) && t.model == item.model;
    t.seenFrame = frame_;
    if (!same) {
      if (t.batch) Leave(item.renderer, t);
      t.mesh = *item.mesh;
      t.meshVersion = (*item.mesh)->version;
      t.material = item.material ? *item.material : nullptr;
      t.model = item.model;
      t.settledFrames = 0;
    } else if (!t.batch && !t.mobile && ++t.settledFrames >= kSettleFrames && Mergeable(item)) {
      Join(item.renderer, t, item);
    }
    // An item that joined just above is dropped this very frame, since its batch is rebuilt before
    // Update returns.
    if (!t.batch) items[kept++] = item;
  }
  items.resize(kept);

  // Whatever was not drawn this frame (switched off, destroyed) leaves its batch and is forgotten.
  for (auto it = tracked_.begin(); it != tracked_.end();) {
    if (it->second.seenFrame == frame_) {
      ++it;
      continue;
    }
    if (it->second.batch) {
      Batch& b = *it->second.batch;
      std::erase(b.members, it->first);
      b.dirty = true;
    }
    // Forgetting the record also clears mobile, so an object that comes back may settle and merge
    // again.
    it = tracked_.erase(it);
  }
  // No record points at an empty batch by now, so freeing it leaves no dangling pointer.
  std::erase_if(batches_, [](const auto& b) { return b->members.empty(); });
  for (auto& b : batches_)
    if (b->dirty) Rebuild(*b);
}

void StaticBatcher::Join(const MeshRenderer* renderer, Tracked& t, const DrawItem& item) {
  const glm::ivec2 cell = CellOf(item.centre);
  Batch* home = nullptr;
  for (auto& b : batches_)
    if (b->material == t.material && b->cell == cell) {
      home = b.get();
      break;
    }
  if (!home) {
    // Batches are held by pointer so that Tracked::batch stays valid as this vector grows or
    // closes up.
    batches_.push_back(std::make_unique<Batch>());
    home = batches_.back().get();
    home->material = t.material;
    home->cell = cell;
  }
  home->members.push_back(renderer);
  home->dirty = true;
  t.batch = home;
}

void StaticBatcher::Leave(const MeshRenderer* renderer, Tracked& t) {
  std::erase(t.batch->members, renderer);
  t.batch->dirty = true;
  t.batch = nullptr;
  t.mobile = true;
}

std::uint32_t StaticBatcher::Cluster::IndicesFor(float share) const {
  if (ground || ends.empty()) return ends.empty() ? 0 : ends.back();
  // With ranks 0.1, 0.4, 0.7 and ends 30, 60, 96, a share of 0.5 covers two pieces and gives 60
  // indices.
  const auto drawn = std::lower_bound(ranks.begin(), ranks.end(), share) - ranks.begin();
  return drawn == 0 ? 0 : ends[std::size_t(drawn - 1)];
}

void StaticBatcher::LayOut(const Mesh& merged, Batch& batch, Mesh& out) {
  const std::vector<MeshPiece> pieces = SplitIntoPieces(merged);
  std::vector<Placed> order;
  order.reserve(pieces.size());
  for (const MeshPiece& p : pieces) {
    const bool ground = p.radius > kGroundRadius;
    // Ground pieces all get the same cell, so they form a single cluster.
    order.push_back({ground ? glm::ivec2(INT_MIN) : CellOf(p.centre), ground, ground ? 0.0f : RankOf(p.centre), &p});
  }
  std::sort(order.begin(), order.end(), InLayoutOrder);
  std::vector<const MeshPiece*> laid;
  laid.reserve(order.size());
  for (const Placed& o : order) laid.push_back(o.piece);
  const std::vector<std::uint32_t> ends = LayOutPieces(merged, laid, out);

  batch.clusters.clear();
  std::vector<float> radii;
  glm::vec3 lo(0.0f), hi(0.0f);
  // Must run before the next cluster is pushed, as it finishes the last one in the list.
  const auto close = [&] {
    Cluster& c = batch.clusters.back();
    c.centre = (lo + hi) * 0.5f;
    c.radius = glm::length(hi - lo) * 0.5f;
    c.pieceRadius = Middle(radii);
  };
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Placed& o = order[i];
    const std::uint32_t start = i == 0 ? 0 : ends[i - 1];
    if (i == 0 || o.ground != order[i - 1].ground || o.cell != order[i - 1].cell) {
      if (i > 0) close();
      batch.clusters.push_back({o.cell, glm::vec3(0.0f), 0.0f, 0.0f, o.ground, start, {}, {}});
      radii.clear();
      lo = o.piece->centre - o.piece->radius;
      hi = o.piece->centre + o.piece->radius;
    }
    Cluster& c = batch.clusters.back();
    c.ranks.push_back(o.rank);
    c.ends.push_back(ends[i] - c.firstIndex);
    radii.push_back(o.piece->radius);
    lo = glm::min(lo, o.piece->centre - o.piece->radius);
    hi = glm::max(hi, o.piece->centre + o.piece->radius);
  }
  if (!order.empty()) close();
}

void StaticBatcher::Rebuild(Batch& batch) {
  Mesh merged;
  for (const MeshRenderer* member : batch.members) {
    // Update drops a vanished renderer from its batch before erasing its record, so at() finds
    // every member.
    const Tracked& t = tracked_.at(member);
    merged.Append(*t.mesh, t.model);
  }
  Mesh laidOut;
  LayOut(merged, batch, laidOut);
  if (!batch.gpu) batch.gpu = std::make_unique<GpuMesh>();
  batch.gpu->Upload(laidOut);
  const glm::vec3 lo = laidOut.boundsMin(), hi = laidOut.boundsMax();
  batch.centre = (lo + hi) * 0.5f;
  batch.radius = glm::length(hi - lo) * 0.5f;
  batch.dirty = false;
}

std::size_t StaticBatcher::mergedCount() const {
  std::size_t n = 0;
  for (const auto& b : batches_) n += b->members.size();
  return n;
}

}  // namespace engine::desktop
