#pragma once
// The sky behind everything: a vertical gradient from the skybox material (its colour is the
// zenith, its main texture -- rows from the top -- the whole gradient from zenith to horizon),
// melting into the fog colour at the horizon when the scene has fog; over it the scene's sky
// detail: the sun's disc and glow (by night the moon and stars), clouds on a high plane and two
// ranges of far hills round the horizon. Clouds and hills read small noise textures made once,
// so a sky pixel costs a few texture reads.
#include "platform/desktop/gl/GlProgram.h"
#include "platform/desktop/gl/GpuTexture.h"
#include "platform/desktop/gl/VertexArray.h"
#include "platform/desktop/render/SceneLook.h"
#include "platform/desktop/render/ViewMath.h"

namespace engine {
class Material;
struct SkyDetail;
}

namespace engine::desktop {

class GpuCache;

class SkyPass {
 public:
  SkyPass();
  SkyPass(const SkyPass&) = delete;
  SkyPass& operator=(const SkyPass&) = delete;

  /// Fills what the opaque scene left empty in the bound viewport with the sky.
  void Draw(const CameraView& view, const Material& skybox, const SkyDetail& detail, const SceneLook& look,
            GpuCache& cache);

 private:
  GlProgram program_;
  VertexArray triangle_;  // made in the vertex shader
  GpuTexture clouds_;     // tiling cloud density
  GpuTexture hills_;      // round the horizon: near range in red, far range in green
};

}  // namespace engine::desktop
