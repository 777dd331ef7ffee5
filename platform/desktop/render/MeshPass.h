#pragma once
// Lit, textured meshes: the opaque ones near first and the ground after them, those the casters'
// shadows can reach in the shadow map's shade, the merged scenery thinned with distance, and the
// transparent ones, back to front, blended over them.
#include <memory>
#include <vector>

#include "platform/desktop/gl/GlProgram.h"
#include "platform/desktop/gl/GpuTexture.h"
#include "platform/desktop/render/OpaqueOrder.h"
#include "platform/desktop/render/SceneLook.h"
#include "platform/desktop/render/SceneSnapshot.h"
#include "platform/desktop/render/StaticBatcher.h"
#include "platform/desktop/render/ViewMath.h"

namespace engine::desktop {

class GpuCache;

/// The texture unit the shadow map is bound to while meshes are drawn.
inline constexpr int kShadowMapUnit = 3;

class MeshPass {
 public:
  MeshPass();

  void DrawOpaque(const CameraView& view, const Frustum& frustum, const std::vector<DrawItem>& items,
                  const StaticBatcher& batcher, const SceneLook& look, GpuCache& cache);
  void DrawTransparent(const CameraView& view, const Frustum& frustum, const std::vector<DrawItem>& items,
                       const SceneLook& look, GpuCache& cache);

  /// Draws-per-frame figures for the benchmark.
  int drawCalls() const { return drawCalls_; }
  /// Of them, the draws that looked the shadow map up.
  int shadowedDraws() const { return shadowedDraws_; }
  /// Of the static batches' indices, how many the draws took.
  std::size_t batchedIndices() const { return batchedIndices_; }
  void ResetCounters() {
    drawCalls_ = shadowedDraws_ = 0;
    batchedIndices_ = 0;
  }

 private:
  /// Starts drawing with `view` and `look` (both outlive the pass's draws), in the shadow map's
  /// shade when `receiveShadows` and the look has one.
  void Begin(const CameraView& view, const SceneLook& look, bool receiveShadows);
  /// The shader variant for this pass's fog, shadow and lamps and `decal`, compiled the first
  /// time a scene needs it (each costs the driver megabytes), its view and lights set once per
  /// pass.
  GlProgram& Program(bool decal, bool specular, bool shadow);
  void SetView(GlProgram& program, int variant);
  /// Picks the shader variant for the material (decal or not) and sets the material's uniforms.
  void UseMaterial(const Material* material, GpuCache& cache, bool shadow);
  void SetModel(const glm::mat4& model);
  void DrawItems(const std::vector<const DrawItem*>& visible, GpuCache& cache);

  using Opaque = OpaqueDraw;
  /// Queues the visible clusters of the static batches, each with the share of its pieces the
  /// distance leaves.
  void AddScenery(const CameraView& view, const Frustum& frustum, const StaticBatcher& batcher, const SceneLook& look);
  void Add(const Opaque& o, const glm::vec3& centre, float radius, const SceneLook& look);
  /// One opaque draw, in the shadowed variant when it is shadowed and the pass has a map.
  void DrawOne(const Opaque& o, GpuCache& cache);
  /// Bounding radius (m) beyond which an object counts as ground rather than a thing on it.
  static constexpr float kHugeRadius = StaticBatcher::kGroundRadius;

  // By fog, decal, shadow, lamps and highlight: the shader variants, and whether this pass has set its view
  // on each.
  std::unique_ptr<GlProgram> programs_[32];
  bool viewSet_[32] = {};
  GlProgram* current_ = nullptr;
  const CameraView* view_ = nullptr;
  const SceneLook* look_ = nullptr;
  int passBits_ = 0;      // the variant bits of this pass (fog and lamps)
  bool shadows_ = false;  // this pass may shade with the shadow map
  // The material and shadow variant of the last opaque draw, so the next of the same keeps them.
  const Material* drawnMaterial_ = nullptr;
  bool drawnShadow_ = false;
  bool first_ = true;
  // The program whose model is the world's own (batches are merged in world space) and whose
  // winding is the plain one since it was last set: the next batch on it sets neither again.
  const GlProgram* worldModelOn_ = nullptr;
  GpuTexture white_;
  std::shared_ptr<Material> fallback_;
  std::vector<const DrawItem*> visible_;
  std::vector<Opaque> opaque_;
  int drawCalls_ = 0;
  int shadowedDraws_ = 0;
  std::size_t batchedIndices_ = 0;
};

}  // namespace engine::desktop
