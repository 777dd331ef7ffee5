#pragma once
// Merges geometry that stays put into a few big meshes, so a track with hundreds of fence posts
// costs a handful of draw calls. An object that has not moved, changed mesh or material for a
// while joins the batch of its material and area; when it moves, switches off or is destroyed,
// it leaves (its batch is rebuilt) and is drawn on its own from then on. Objects that cast
// shadows and those that do not are batched apart.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/desktop/gl/GpuMesh.h"
#include "platform/desktop/render/SceneSnapshot.h"

namespace engine::desktop {

class StaticBatcher {
 public:
  struct Batch {
    std::shared_ptr<Material> material;
    glm::ivec2 cell{0};
    bool castShadows = true;  // its members are drawn into the shadow map
    std::vector<const MeshRenderer*> members;
    std::unique_ptr<GpuMesh> gpu;
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
    bool dirty = true;
  };

  /// Frames an object must stay unchanged before it is merged.
  static constexpr int kSettleFrames = 30;
  /// Meshes bigger than this are one draw each anyway; merging them only makes rebuilds slow.
  static constexpr std::size_t kMaxMergedVertices = 20000;

  /// Takes this frame's items: the merged ones are removed from `items`, the batches brought
  /// up to date (GL must be current).
  void Update(std::vector<DrawItem>& items);
  const std::vector<std::unique_ptr<Batch>>& batches() const { return batches_; }
  std::size_t mergedCount() const;

 private:
  struct Tracked {
    std::shared_ptr<Mesh> mesh;  // kept alive while merged
    std::uint32_t meshVersion = 0;
    std::shared_ptr<Material> material;
    glm::mat4 model{1.0f};
    int settledFrames = 0;
    bool mobile = false;  // left a batch once: never merged again
    Batch* batch = nullptr;
    std::uint64_t seenFrame = 0;
  };
  static bool Mergeable(const DrawItem& item);
  void Join(const MeshRenderer* renderer, Tracked& t, const DrawItem& item);
  void Leave(const MeshRenderer* renderer, Tracked& t);
  void Rebuild(Batch& batch);

  std::unordered_map<const MeshRenderer*, Tracked> tracked_;
  std::vector<std::unique_ptr<Batch>> batches_;
  std::uint64_t frame_ = 0;
};

}  // namespace engine::desktop
