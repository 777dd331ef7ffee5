#pragma once
// The sky behind everything: a vertical gradient from the skybox material (its colour is the
// zenith, its main texture -- rows from the top -- the whole gradient from zenith to horizon),
// melting into the fog colour at the horizon when the scene has fog; over it the scene's sky
// detail: the sun's disc and glow (by night the moon and stars), clouds on a high plane and two
// ranges of far hills round the horizon. The sky depends only on the direction looked in, so it
// is painted into a cube map once and painted again only when its colours, sun or detail
// change; a sky pixel on screen then costs one texture read, which matters most where a
// software rasteriser draws a large open sky every frame.
#include <cstdint>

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

  ~SkyPass();

  /// Fills what the opaque scene left empty in the bound viewport with the sky.
  void Draw(const CameraView& view, const Material& skybox, const SkyDetail& detail, const SceneLook& look,
            GpuCache& cache);
  /// How many times the sky has been painted into its cube map so far.
  int paintCount() const { return paints_; }

  /// Everything the painted sky depends on; a change paints it again.
  struct Key {
    glm::vec3 zenith{0}, horizon{0}, ground{0}, sunDirection{0}, sunColor{0};
    glm::vec4 cloud{0}, hill{0};
    float jagged = 0, night = 0;
    GLuint gradient = 0;
    std::uint32_t gradientVersion = 0;
    bool operator==(const Key&) const = default;
  };

 private:
  void Paint(const Key& key, const GpuTexture* gradient);

  GlProgram paint_;       // the sky for a direction, drawn into the cube's faces
  GlProgram show_;        // the cube, looked up along each pixel's view ray
  VertexArray triangle_;  // made in the vertex shader
  GpuTexture clouds_;     // tiling cloud density
  GpuTexture hills_;      // round the horizon: near range in red, far range in green
  GLuint cube_ = 0, fbo_ = 0;
  bool painted_ = false;
  Key key_;
  int paints_ = 0;
};

}  // namespace engine::desktop
