#pragma once
// The vertex of the camera-facing quads the label and particle passes stream every frame, and
// its attribute layout (locations 0 position, 1 uv, 2 colour), described once for both.
#include <cstddef>

#include <epoxy/gl.h>

namespace engine::desktop {

struct BillboardVertex {
  float position[3];
  float uv[2];
  float color[4];
};

/// Describes BillboardVertex to the vertex array and array buffer bound now.
inline void DescribeBillboardVertices() {
  constexpr GLsizei stride = sizeof(BillboardVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(BillboardVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(BillboardVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(BillboardVertex, color)));
}

}  // namespace engine::desktop
