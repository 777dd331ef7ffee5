/*
 * Replays ImGui's finished draw data through one GL program. Draw sets blending, scissoring and
 * the screen size once, then streams each list's vertices and indices into the shared vertex array
 * and issues one triangle call per command that has something to show. Commands with texture id 0
 * go through fontTexture, which uploads the shared atlas's pixels when its generation differs from
 * the one held here.
 */
#include "platform/desktop/ui/DrawListRenderer.h"

#include <cstdint>

#include <imgui.h>

#include "platform/desktop/gl/DriverAllocations.h"
#include "platform/desktop/ui/FontAtlas.h"

namespace engine::desktop {
namespace {

// Positions count down from the top left while clip space counts up, so y is flipped: on a 720
// high screen y 0 becomes 1 and y 720 becomes -1.
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

constexpr VertexAttribute kDrawVertAttributes[] = {
    {0, 2, GL_FLOAT, GL_FALSE, offsetof(ImDrawVert, pos)},
    {1, 2, GL_FLOAT, GL_FALSE, offsetof(ImDrawVert, uv)},
    {2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(ImDrawVert, col)},
};

}  // namespace

DrawListRenderer::DrawListRenderer()
    : program_("ui", kVertex, kFragment), lists_(sizeof(ImDrawVert), kDrawVertAttributes, true) {
  program_.Use();
  program_.Set("uTexture", 0);
}

const GpuTexture& DrawListRenderer::fontTexture() {
  FontAtlas& atlas = FontAtlas::Shared();
  // Asking for the generation builds the atlas if needed, which leaves it at 1 or more;
  // fontGeneration_ starts at 0, so the first call uploads.
  if (fontGeneration_ != atlas.generation()) {
    font_.UploadCoverage(atlas.width(), atlas.height(), atlas.Coverage().data(), true);
    fontGeneration_ = atlas.generation();
  }
  return font_;
}

void DrawListRenderer::Draw(const ImDrawData& data, int width, int height) {
  if (data.TotalVtxCount == 0) return;
  glViewport(0, 0, width, height);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_SCISSOR_TEST);
  program_.Use();
  program_.Set("uScreen", glm::vec2(float(width), float(height)));
  constexpr GLenum kIndexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  for (int l = 0; l < data.CmdListsCount; ++l) {
    const ImDrawList& list = *data.CmdLists[l];
    lists_.SetVertices(list.VtxBuffer.Data, std::size_t(list.VtxBuffer.Size) * sizeof(ImDrawVert), GL_STREAM_DRAW);
    lists_.SetIndices(list.IdxBuffer.Data, std::size_t(list.IdxBuffer.Size) * sizeof(ImDrawIdx), GL_STREAM_DRAW);
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      if (cmd.UserCallback || cmd.ElemCount == 0) continue;
      const ImVec4 clip = cmd.ClipRect;
      if (clip.z <= clip.x || clip.w <= clip.y) continue;
      // Clip rectangles count from the top, glScissor from the bottom: at height 720 a clip from y
      // 100 to 300 starts at 720 - 300 = 420 and is 200 high.
      glScissor(int(clip.x), height - int(clip.w), int(clip.z - clip.x), int(clip.w - clip.y));
      const auto texture = GLuint(reinterpret_cast<std::uintptr_t>(cmd.GetTexID()));
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, texture ? texture : fontTexture().name());
      // No renderer-has-vertex-offset flag is set, so ImGui splits lists instead and VtxOffset stays
      // 0: plain glDrawElements, which OpenGL ES 3.0 has too.
      DriverCall([&] {
        // IdxOffset counts indices, but GL takes a byte offset into the bound index buffer, hence
        // the multiplication.
        glDrawElements(GL_TRIANGLES, GLsizei(cmd.ElemCount), kIndexType,
                       reinterpret_cast<const void*>(std::uintptr_t(cmd.IdxOffset) * sizeof(ImDrawIdx)));
      });
    }
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  VertexArray::Unbind();
}

}  // namespace engine::desktop
