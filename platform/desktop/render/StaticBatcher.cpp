#include "platform/desktop/render/StaticBatcher.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Material.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Renderers.h"

namespace engine::desktop {
namespace {

// Batches are split into squares of this many metres so the camera can cull them.
constexpr float kCellSize = 64.0f;

glm::ivec2 CellOf(const glm::vec3& p) {
  return {int(std::floor(p.x / kCellSize)), int(std::floor(p.z / kCellSize))};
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
    it = tracked_.erase(it);
  }
  std::erase_if(batches_, [](const auto& b) { return b->members.empty(); });
  for (auto& b : batches_)
    if (b->dirty) Rebuild(*b);
}

void StaticBatcher::Join(const MeshRenderer* renderer, Tracked& t, const DrawItem& item) {
  const glm::ivec2 cell = CellOf(item.centre);
  const bool casts = renderer->castShadows;
  Batch* home = nullptr;
  for (auto& b : batches_)
    if (b->material == t.material && b->cell == cell && b->castShadows == casts) {
      home = b.get();
      break;
    }
  if (!home) {
    batches_.push_back(std::make_unique<Batch>());
    home = batches_.back().get();
    home->material = t.material;
    home->cell = cell;
    home->castShadows = casts;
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

void StaticBatcher::Rebuild(Batch& batch) {
  Mesh merged;
  for (const MeshRenderer* member : batch.members) {
    const Tracked& t = tracked_.at(member);
    merged.Append(*t.mesh, t.model);
  }
  if (!batch.gpu) batch.gpu = std::make_unique<GpuMesh>();
  batch.gpu->Upload(merged);
  const glm::vec3 lo = merged.boundsMin(), hi = merged.boundsMax();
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
