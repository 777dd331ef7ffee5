#pragma once
// Draws a scene: every enabled camera in depth order into its viewport, each with the sky (or
// its clear colour), the opaque meshes and static batches, the transparent meshes back to front,
// the 3D labels and the particles.
#include <cstddef>

#include <epoxy/gl.h>

#include "platform/desktop/gl/GpuCache.h"
#include "platform/desktop/render/LabelPass.h"
#include "platform/desktop/render/MeshPass.h"
#include "platform/desktop/render/ParticlePass.h"
#include "platform/desktop/render/ParticleSimulator.h"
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
  std::size_t particles = 0;
};

class SceneRenderer {
 public:
  /// Steps the particles by `dt` game seconds and draws into `framebuffer` (`width` x `height`).
  void Render(Scene& scene, float dt, double gameTime, GLuint framebuffer, int width, int height,
              const GpuTexture& font);
  GpuCache& cache() { return cache_; }
  const RenderStats& stats() const { return stats_; }

 private:
  void DrawCamera(const Camera& camera, int width, int height, const GpuTexture& font);

  GpuCache cache_;
  SceneCollector collector_;
  SceneSnapshot snapshot_;
  StaticBatcher batcher_;
  ParticleSimulator particles_;
  MeshPass meshes_;
  SkyPass sky_;
  ParticlePass particlePass_;
  LabelPass labels_;
  RenderStats stats_;
};

}  // namespace engine::desktop
