/*
 * Turns the labels into one list of textured glyph quads in world space and draws them all with a
 * single call. Draw empties the list, lets AddLabel append six vertices for each visible glyph,
 * then uploads the result.
 */
#include "platform/desktop/render/LabelPass.h"

#include <imgui.h>
#include <imgui_internal.h>  // ImTextCharFromUtf8

#include "platform/core/GameObject.h"
#include "platform/desktop/gl/DriverAllocations.h"
#include "platform/desktop/ui/FontAtlas.h"
#include "platform/scene/Renderers.h"

namespace engine::desktop {
namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uFont;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uFont, vUv); }
)";

}  // namespace

LabelPass::LabelPass() : program_("labels", kVertex, kFragment) {
  program_.Use();
  // A sampler's unit is kept by the program, so setting it once is enough as long as Draw binds
  // the font to unit 0.
  program_.Set("uFont", 0);
}

void LabelPass::AddLabel(const CameraView& view, const TextLabel3D& label) {
  const Transform& t = label.transform();
  const glm::vec3 right = label.faceCamera ? view.right : t.right();
  const glm::vec3 up = label.faceCamera ? view.up : t.up();
  ImFont* font = FontAtlas::Shared().Font(false, kLargeRaster);
  // With a characterSize of 0.5 and a 50 pixel font this is 0.01, so a line stands 0.5 units high.
  const float scale = label.characterSize / font->FontSize;  // world units per font pixel
  const char* begin = label.text.c_str();
  const char* end = begin + label.text.size();
  const float width = font->CalcTextSizeA(font->FontSize, 1e9f, 0.0f, begin, end).x;
  // The top left corner of the line, half a width left and half a line up, which centres the text
  // on the object.
  const glm::vec3 origin = t.position() - right * (width * 0.5f * scale) + up * (font->FontSize * 0.5f * scale);
  float x = 0.0f;
  for (const char* s = begin; s < end;) {
    unsigned int c = 0;
    s += ImTextCharFromUtf8(&c, s, end);
    // A zero character ends the label early.
    if (c == 0) break;
    const ImFontGlyph* g = font->FindGlyph(ImWchar(c));
    if (!g) continue;
    if (g->Visible) {
      // Glyph boxes count y downwards from the top of the line.
      const auto at = [&](float gx, float gy) { return origin + right * ((x + gx) * scale) - up * (gy * scale); };
      const glm::vec3 corners[4] = {at(g->X0, g->Y1), at(g->X1, g->Y1), at(g->X1, g->Y0), at(g->X0, g->Y0)};
      const float uvs[4][2] = {{g->U0, g->V1}, {g->U1, g->V1}, {g->U1, g->V0}, {g->U0, g->V0}};
      // Two triangles that share the diagonal from bottom left to top right.
      const int order[6] = {0, 1, 2, 0, 2, 3};
      for (int i : order)
        vertices_.push_back({{corners[i].x, corners[i].y, corners[i].z},
                             {uvs[i][0], uvs[i][1]},
                             {label.color.r, label.color.g, label.color.b, label.color.a}});
    }
    // Glyphs without a visible box, such as spaces, still move the pen.
    x += g->AdvanceX;
  }
}

void LabelPass::Draw(const CameraView& view, const std::vector<const TextLabel3D*>& labels, const GpuTexture& font) {
  vertices_.clear();
  // Labels whose origin lies behind the camera plane are left out.
  for (const TextLabel3D* label : labels)
    if (glm::dot(label->transform().position() - view.position, view.forward) > 0.0f) AddLabel(view, *label);
  if (vertices_.empty()) return;
  quads_.SetVertices(vertices_.data(), vertices_.size() * sizeof(Vertex), GL_STREAM_DRAW);
  program_.Use();
  program_.Set("uViewProjection", view.viewProjection);
  font.Bind(0);
  glEnable(GL_DEPTH_TEST);
  // Depth is tested but not written, or the clear parts of one glyph's box would hide labels
  // behind it.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  DriverCall([&] { glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size())); });
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  VertexArray::Unbind();
}

}  // namespace engine::desktop
