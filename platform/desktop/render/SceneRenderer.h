#pragma once
// Draws a scene: the sun's shadow map once (or, on the lowest tier, blob shadows per camera),
// then every enabled camera in depth order into its viewport, each with the sky (or its clear
// colour), the opaque meshes and static batches lit by the sun and the nearest lamps, the
// transparent meshes back to front, the 3D labels and the particles. The budget of the
// machine's tier says how much of that is drawn.
#include <cstddef>

#include <epoxy/gl.h>

#include "platform/desktop/gl/GpuCache.h"
#include "platform/desktop/render/BlobShadowPass.h"
#include "platform/desktop/render/LabelPass.h"
#include "platform/desktop/render/MeshPass.h"
#include "platform/desktop/render/ParticlePass.h"
#include "platform/desktop/render/ParticleSimulator.h"
#include "platform/desktop/render/LookTiers.h"
#include "platform/desktop/render/ShadowMapPass.h"
#include "platform/desktop/render/SceneSnapshot.h"
#include "platform/desktop/render/SkyPass.h"
#include "platform/desktop/render/StaticBatcher.h"

namespace engine {
class Scene;
}

namespace engine::desktop {

struct RenderStats {
  int cameras = 0;
  int drawCalls = 0;
  std::size_t batchedObjects = 0;
  std::size_t batches = 0;
  std::size_t batchedIndices = 0;  // indices of the merged scenery the cameras drew
  std::size_t particles = 0;
  int shadowCasters = 0;  // objects and batches drawn into the shadow map
  int shadowedDraws = 0;  // opaque draws that looked the shadow map up
  int blobShadows = 0;    // blob shadows drawn, over every camera
  int lights = 0;         // point and spot lights of the main camera
  int skyPaints = 0;      // times the sky's meshes have been built since the start
};

class SceneRenderer {
 public:
  /// Steps the particles by `dt` game seconds and draws into `framebuffer` (`width` x `height`).
  void Render(Scene& scene, float dt, double gameTime, GLuint framebuffer, int width, int height,
              const GpuTexture& font);
  /// What the machine's tier affords from the next frame on.
  void setBudget(const LookBudget& budget) { budget_ = budget; }
  const LookBudget& budget() const { return budget_; }
  GpuCache& cache() { return cache_; }
  const RenderStats& stats() const { return stats_; }

 private:
  void DrawCamera(const Camera& camera, int width, int height, const GpuTexture& font);
  /// The view of `camera` drawn into `width` x `height` pixels.
  static CameraView ViewOf(const Camera& camera, int width, int height);
  /// The sun's shadow map around what the main camera (the one covering most of the target) sees.
  void DrawShadowMap(int width, int height);

  GpuCache cache_;
  SceneCollector collector_;
  SceneSnapshot snapshot_;
  StaticBatcher batcher_;
  ParticleSimulator particles_;
  MeshPass meshes_;
  SkyPass sky_;
  ParticlePass particlePass_;
  LabelPass labels_;
  ShadowMapPass shadowMap_;
  BlobShadowPass blobs_;
  LookBudget budget_;
  ShadowView shadow_;
  RenderStats stats_;
};

}  // namespace engine::desktop
