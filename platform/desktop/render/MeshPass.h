#pragma once
// Lit, textured meshes: the opaque ones (batches first, then single objects grouped by
// material) and the transparent ones, back to front, blended over them.
#include <memory>
#include <vector>

#include "platform/desktop/gl/GlProgram.h"
#include "platform/desktop/gl/GpuTexture.h"
#include "platform/desktop/render/SceneLook.h"
#include "platform/desktop/render/SceneSnapshot.h"
#include "platform/desktop/render/StaticBatcher.h"
#include "platform/desktop/render/ViewMath.h"

namespace engine::desktop {

class GpuCache;

class MeshPass {
 public:
  MeshPass();

  void DrawOpaque(const CameraView& view, const Frustum& frustum, const std::vector<DrawItem>& items,
                  const StaticBatcher& batcher, const SceneLook& look, GpuCache& cache);
  void DrawTransparent(const CameraView& view, const Frustum& frustum, const std::vector<DrawItem>& items,
                       const SceneLook& look, GpuCache& cache);

  /// Draws-per-frame figures for the benchmark.
  int drawCalls() const { return drawCalls_; }
  void ResetCounters() { drawCalls_ = 0; }

 private:
  /// Starts drawing with `view` and `look` (both outlive the pass's draws).
  void Begin(const CameraView& view, const SceneLook& look);
  /// The shader variant for this pass's fog and `decal`, compiled the first time a scene needs it
  /// (each costs the driver megabytes), its view and light set once per pass.
  GlProgram& Program(bool decal);
  /// Picks the shader variant for the material (decal or not) and sets the material's uniforms.
  void UseMaterial(const Material* material, GpuCache& cache);
  void SetModel(const glm::mat4& model);
  void DrawItems(const std::vector<const DrawItem*>& visible, GpuCache& cache);

  struct Opaque {
    float key;
    const Material* material;
    const GpuMesh* batch;  // a static batch, or
    const DrawItem* item;  // one object
  };
  /// Bounding radius (m) beyond which an object counts as ground rather than a thing on it.
  static constexpr float kHugeRadius = 60.0f;

  // [fog][decal]: the shader variants, and whether this pass has set its view on each.
  std::unique_ptr<GlProgram> programs_[2][2];
  bool viewSet_[2][2] = {};
  GlProgram* current_ = nullptr;
  const CameraView* view_ = nullptr;
  const SceneLook* look_ = nullptr;
  bool fog_ = false;
  GpuTexture white_;
  std::shared_ptr<Material> fallback_;
  std::vector<const DrawItem*> visible_;
  std::vector<Opaque> opaque_;
  int drawCalls_ = 0;
};

}  // namespace engine::desktop
