#pragma once
// Soft dark patches under the objects that carry a BlobShadow, laid on the ground over the opaque
// scene: what the lowest tier draws instead of a shadow map, so its trucks still sit on the road.
#include <vector>

#include "platform/desktop/gl/GlProgram.h"
#include "platform/desktop/gl/VertexArray.h"
#include "platform/desktop/render/ViewMath.h"

namespace engine {
class BlobShadow;
}

namespace engine::desktop {

class BlobShadowPass {
 public:
  BlobShadowPass();
  BlobShadowPass(const BlobShadowPass&) = delete;
  BlobShadowPass& operator=(const BlobShadowPass&) = delete;

  /// Blends each blob `view` can see over the bound viewport; returns how many it drew.
  int Draw(const CameraView& view, const Frustum& frustum, const std::vector<const BlobShadow*>& blobs);

 private:
  GlProgram program_;
  VertexArray quad_;  // made in the vertex shader
};

}  // namespace engine::desktop
