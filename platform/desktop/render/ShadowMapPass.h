#pragma once
// The sun's shadow map: the trucks and the other objects not merged into the scenery's batches,
// near what the main camera looks at (the merged scenery lays its own shade on the land), drawn
// from the sun into a depth texture the mesh pass then shades the ground and each other with.
// The ground and the road cast nothing (their renderers say so, and huge meshes never do).
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "platform/desktop/gl/GlProgram.h"
#include "platform/desktop/render/SceneLook.h"
#include "platform/desktop/render/SceneSnapshot.h"
#include "platform/desktop/render/ViewMath.h"

namespace engine::desktop {

class GpuCache;

class ShadowMapPass {
 public:
  ShadowMapPass();
  ~ShadowMapPass();
  ShadowMapPass(const ShadowMapPass&) = delete;
  ShadowMapPass& operator=(const ShadowMapPass&) = delete;

  /// Draws the casters around where `view` looks into a `size` x `size` map lit by `sun` (the
  /// objects of `items`: the merged scenery throws none); returns the map for the mesh pass (no
  /// map when the sun is down or the driver refused one).
  ShadowView Draw(const CameraView& view, const Sun& sun, const std::vector<DrawItem>& items, int size,
                  GpuCache& cache);
  /// Objects drawn into the map by the last Draw.
  int casters() const { return casters_; }

  /// Half the width of the square of ground the map covers (m), and how far ahead of the camera
  /// its middle lies.
  static constexpr float kHalfExtent = 40.0f;
  static constexpr float kAhead = 26.0f;

 private:
  bool Resize(int size);
  /// Draws the casters near `focus` into the map, each grown into `shadows`.
  void DrawCasters(const glm::vec3& focus, const std::vector<DrawItem>& items, GpuCache& cache,
                   ShadowReach& shadows);

  GlProgram program_;
  GLuint fbo_ = 0, depth_ = 0;
  int size_ = 0;
  bool complete_ = false;
  int casters_ = 0;
};

}  // namespace engine::desktop
