#pragma once
// The 3D text labels (place numbers over the trucks): glyph quads in the world, turned to the
// camera, hidden behind whatever stands in front of them.
#include <vector>

#include "platform/desktop/gl/BillboardVertex.h"
#include "platform/desktop/gl/GlProgram.h"
#include "platform/desktop/gl/GpuTexture.h"
#include "platform/desktop/render/ViewMath.h"

namespace engine {
class TextLabel3D;
}

namespace engine::desktop {

class LabelPass {
 public:
  LabelPass();
  LabelPass(const LabelPass&) = delete;
  LabelPass& operator=(const LabelPass&) = delete;

  void Draw(const CameraView& view, const std::vector<const TextLabel3D*>& labels, const GpuTexture& font);

 private:
  using Vertex = BillboardVertex;
  void AddLabel(const CameraView& view, const TextLabel3D& label);

  GlProgram program_;
  VertexArray quads_{sizeof(Vertex), kBillboardAttributes, false};
  std::vector<Vertex> vertices_;
};

}  // namespace engine::desktop
