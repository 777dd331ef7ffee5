#pragma once
// Draws Dear ImGui draw lists with our own GL program (the UI and anything else drawn in 2D over
// the 3D view). Texture id 0 stands for the font atlas of this GL context; any other id is a GL
// texture name.
#include <cstdint>

#include "platform/desktop/gl/GlProgram.h"
#include "platform/desktop/gl/GpuTexture.h"
#include "platform/desktop/gl/VertexArray.h"

struct ImDrawData;

namespace engine::desktop {

class DrawListRenderer {
 public:
  DrawListRenderer();
  DrawListRenderer(const DrawListRenderer&) = delete;
  DrawListRenderer& operator=(const DrawListRenderer&) = delete;

  /// Draws over the bound framebuffer of `width` x `height` pixels.
  void Draw(const ImDrawData& data, int width, int height);
  /// The font atlas's pixels in this GL context, uploaded afresh after the atlas was rebuilt.
  const GpuTexture& fontTexture();

 private:
  GlProgram program_;
  GpuTexture font_;
  std::uint32_t fontGeneration_ = 0;
  VertexArray lists_;
};

}  // namespace engine::desktop
