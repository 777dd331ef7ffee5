#pragma once
// The sky behind everything: a vertical gradient from the skybox material (its colour is the
// zenith, its main texture -- rows from the top -- the whole gradient from zenith to horizon),
// melting into the fog colour at the horizon when the scene has fog; over it the scene's sky
// detail: the sun's disc and glow (by night the moon and stars), clouds on a high plane and two
// ranges of far hills round the horizon. It is drawn as meshes round the camera (SkyShapes)
// after the opaque scene, at the far plane, so only what nothing covers is shaded, and nearly
// every sky pixel is a flat interpolated colour: a software rasteriser draws a large open sky
// every frame, and a per-pixel sky shader cost it more than the rest of the world's detail.
// The meshes are built again only when the sky's colours, sun or detail change.
#include "platform/desktop/gl/GlProgram.h"
#include "platform/desktop/gl/GpuTexture.h"
#include "platform/desktop/gl/VertexArray.h"
#include "platform/desktop/render/SceneLook.h"
#include "platform/desktop/render/SkyFields.h"
#include "platform/desktop/render/SkyShapes.h"
#include "platform/desktop/render/ViewMath.h"

namespace engine {
class Material;
struct SkyDetail;
}

namespace engine::desktop {

class SkyPass {
 public:
  SkyPass();
  SkyPass(const SkyPass&) = delete;
  SkyPass& operator=(const SkyPass&) = delete;

  /// Fills what the opaque scene left empty in the bound viewport with the sky.
  void Draw(const CameraView& view, const Material& skybox, const SkyDetail& detail, const SceneLook& look);
  /// How many times the sky's meshes have been built so far.
  int buildCount() const { return builds_; }

 private:
  void Build(const SkyLook& look);

  /// One of the sky's meshes on the GPU, drawn a chunk at a time.
  struct Part {
    Part(GLsizei stride, std::span<const VertexAttribute> attributes) : array(stride, attributes, true) {}

    VertexArray array;
    GLsizei indices = 0;
    std::vector<SkyChunk> chunks;
    template <typename Vertex>
    void Upload(const SkyMesh<Vertex>& mesh);
    /// Draws the chunks the view reaches.
    void Draw(const glm::mat4& viewProjection);

    // What a frame draws, kept between frames so drawing allocates nothing.
    std::vector<IndexRun> runs;
    std::vector<GLsizei> counts;
    std::vector<const void*> offsets;
  };

  GlProgram flat_;    // per-vertex colour: dome, stars and hills
  GlProgram clouds_;  // the cloud texture over the dome
  Part dome_, stars_, cloudCells_, hills_;
  CloudField cloudField_;
  HillProfile hillProfile_;
  GpuTexture cloudTexture_;  // brightness and opacity of the clouds under the current cover
  float cloudTextureCover_ = -1;
  glm::vec4 overcast_{0};
  bool built_ = false;
  SkyLook look_;
  int builds_ = 0;
};

}  // namespace engine::desktop
