#pragma once
// Merges geometry that stays put into a few big meshes, so a track with hundreds of fence posts
// costs a handful of draw calls. An object that has not moved, changed mesh or material for a
// while joins the batch of its material and area; when it moves, switches off or is destroyed,
// it leaves (its batch is rebuilt) and is drawn on its own from then on. Objects that cast
// shadows and those that do not are batched apart. Within a batch the pieces the objects were
// made of lie square by square, each square's in a fixed shuffled order, so a far square can be
// drawn thinned -- an even spread of its trees and posts -- with one draw.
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
  /// One square of a batch's pieces, drawn as one range of its indices.
  struct Cluster {
    glm::ivec2 cell{0};
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
    float pieceRadius = 0.0f;  // the middle one of its pieces' radii
    bool ground = false;       // the terrain, the road: drawn whole, after what stands on it
    std::uint32_t firstIndex = 0;
    std::vector<float> ranks;         // each piece's place in the shuffle (0..1), rising
    std::vector<std::uint32_t> ends;  // the index count from firstIndex after each piece
    /// The indices from firstIndex that draw `share` (0..1) of the pieces, whole pieces only;
    /// the ground's are all drawn whatever the share.
    std::uint32_t IndicesFor(float share) const;
  };

  struct Batch {
    std::shared_ptr<Material> material;
    glm::ivec2 cell{0};
    std::vector<const MeshRenderer*> members;
    std::unique_ptr<GpuMesh> gpu;
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
    std::vector<Cluster> clusters;
    bool dirty = true;
  };

  /// The edge (m) of a cluster's square.
  static constexpr float kCellSize = 64.0f;
  /// A piece bigger than this (m, bounding radius) is ground rather than a thing on it.
  static constexpr float kGroundRadius = 60.0f;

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
  /// Lays the merged mesh's pieces out square by square into `out` and makes its clusters.
  static void LayOut(const Mesh& merged, Batch& batch, Mesh& out);

  std::unordered_map<const MeshRenderer*, Tracked> tracked_;
  std::vector<std::unique_ptr<Batch>> batches_;
  std::uint64_t frame_ = 0;
};

}  // namespace engine::desktop
