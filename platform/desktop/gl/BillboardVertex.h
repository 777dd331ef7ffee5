#pragma once
// The vertex of the camera-facing quads the label and particle passes stream every frame, and
// its attribute layout (locations 0 position, 1 uv, 2 colour), described once for both.
#include <cstddef>

#include "platform/desktop/gl/VertexArray.h"

namespace engine::desktop {

struct BillboardVertex {
  float position[3];
  float uv[2];
  float color[4];
};

inline constexpr VertexAttribute kBillboardAttributes[] = {
    {0, 3, GL_FLOAT, GL_FALSE, offsetof(BillboardVertex, position)},
    {1, 2, GL_FLOAT, GL_FALSE, offsetof(BillboardVertex, uv)},
    {2, 4, GL_FLOAT, GL_FALSE, offsetof(BillboardVertex, color)},
};

}  // namespace engine::desktop
