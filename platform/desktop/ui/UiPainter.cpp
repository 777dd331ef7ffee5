/*
 * Paints the UI nodes in list order, so a later node covers an earlier one. Each node's layout
 * rectangle becomes a pixel box; the image goes down first, then the toggle, slider, field or
 * label, and the press, hover and focus marks last. No state is kept here between calls: the looks
 * come from the nodes and the highlight passed in. A text field reuses the label path by building
 * a temporary label, so wrapping, clipping and alignment live in one place.
 */
#include "platform/desktop/ui/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <imgui.h>

#include "platform/desktop/gl/GpuCache.h"
#include "platform/desktop/ui/FontAtlas.h"
#include "platform/text/RtlText.h"
#include "platform/ui/Widgets.h"

namespace engine::desktop {
namespace {

/// Holds a Hebrew or Arabic letter (or an Arabic presentation form), from its UTF-8 lead bytes.
bool HasRightToLeftLetters(std::string_view utf8) {
  // Looks at byte pairs, so text shorter than two bytes is never a match. Continuation bytes lie
  // in 0x80..0xBF and cannot be mistaken for the lead bytes tested here.
  for (std::size_t i = 0; i + 1 < utf8.size(); ++i) {
    const auto a = static_cast<unsigned char>(utf8[i]), b = static_cast<unsigned char>(utf8[i + 1]);
    if ((a == 0xD6 && b >= 0x90) || (a >= 0xD7 && a <= 0xDD)) return true;              // U+0590..U+077F
    if (a == 0xE0 && (b == 0xA2 || b == 0xA3)) return true;                               // U+08A0..U+08FF
    if (a == 0xEF && b >= 0xAC && b <= 0xBB) return true;                                 // U+FB1D..U+FEFF
  }
  return false;
}

constexpr glm::vec4 kFocusRing{1.0f, 0.78f, 0.16f, 1.0f};

// Greying cuts the colour to 55% and the alpha to 80%, so opaque white becomes 140, 140, 140, 204.
// The clamp keeps each channel within its 8 bits when packed, and adding 0.5 rounds to nearest.
ImU32 Colour(glm::vec4 c, bool greyed) {
  if (greyed) c = glm::vec4(glm::vec3(c) * 0.55f, c.a * 0.8f);
  c = glm::clamp(c, glm::vec4(0), glm::vec4(1));
  return IM_COL32(int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f), int(c.a * 255 + 0.5f));
}

ImVec2 V(const glm::vec2& v) { return {v.x, v.y}; }

// Pixel y grows downwards, so min.y is the upper edge.
struct Box {
  glm::vec2 min, max;  // pixels, top-left and bottom-right
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
};

Box BoxOf(const UiNode& node, const CanvasMapping& mapping) {
  const glm::vec4 b = mapping.PixelBox(node.rect);
  return {{b.x, b.y}, {b.z, b.w}};
}

// Where the rim of the box is, seen from its centre at `angle` (0 at the top, clockwise).
glm::vec2 RimPoint(const Box& box, float angle) {
  // Stretches the direction until it meets the nearer pair of sides. In a 200 x 100 box at 45
  // degrees the side limit is about 141 and the top limit about 71, so the point is 50 right of
  // and 50 above the centre. The 1e9 stands in for a side the direction runs parallel to, avoiding
  // a division by zero.
  const glm::vec2 centre = (box.min + box.max) * 0.5f, half = (box.max - box.min) * 0.5f;
  const glm::vec2 dir(std::sin(angle), -std::cos(angle));
  const float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e9f;
  const float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e9f;
  return centre + dir * std::min(tx, ty);
}

// Draws a fan of triangles from the centre to the rim, clockwise from the top. Each spans at most
// 0.1 radian: a full circle takes 63 triangles, a half 32. When uvMin equals uvMax every corner
// samples that one point.
void PaintRadial(ImDrawList& draw, const Box& box, const glm::vec2& uvMin, const glm::vec2& uvMax, float fill, ImU32 col) {
  const float sweep = std::clamp(fill, 0.0f, 1.0f) * 6.2831853f;
  const int steps = std::max(1, int(std::ceil(sweep / 0.1f)));
  const auto uvAt = [&](const glm::vec2& p) { return uvMin + (p - box.min) / (box.max - box.min) * (uvMax - uvMin); };
  const glm::vec2 centre = (box.min + box.max) * 0.5f;
  // The reserved counts must match what the loop writes: three indices and three vertices per
  // triangle, none shared.
  draw.PrimReserve(steps * 3, steps * 3);
  for (int i = 0; i < steps; ++i) {
    const glm::vec2 a = RimPoint(box, sweep * float(i) / float(steps)), b = RimPoint(box, sweep * float(i + 1) / float(steps));
    for (const glm::vec2& p : {centre, a, b}) {
      // The index goes first, because writing the vertex advances the counter it is read from.
      draw.PrimWriteIdx(ImDrawIdx(draw._VtxCurrentIdx));
      draw.PrimWriteVtx(V(p), V(uvAt(p)), col);
    }
  }
}

// The box is taken by value because the aspect and fill steps below shrink it.
void PaintImage(ImDrawList& draw, const UiNode& node, Box box, GpuCache& cache) {
  const Image& image = *node.image;
  if (image.color.a <= 0.0f) return;  // an invisible panel (a click catcher) costs no pixels
  const ImU32 col = Colour(image.color, node.greyed);
  // Without a sprite, or when the cache yields no texture, the image is painted as a plain colour.
  const GpuTexture* texture = image.sprite ? cache.TextureFor(image.sprite->texture) : nullptr;
  glm::vec2 uvMin(0), uvMax(1);
  if (texture) {
    const glm::vec4 r = image.sprite->uvRect;
    uvMin = {r.x, r.y};
    uvMax = {r.x + r.z, r.y + r.w};
    const auto& t = *image.sprite->texture;
    if (image.preserveAspect && t.width > 0 && t.height > 0 && r.w != 0.0f) {
      // The aspect is that of the sprite's own part of the texture in texels, not of the whole
      // texture.
      const float aspect = (r.z * float(t.width)) / (r.w * float(t.height));
      const glm::vec2 centre = (box.min + box.max) * 0.5f;
      glm::vec2 size(box.width(), box.height());
      // Fits the sprite inside the box and centres it: an aspect of 1 in a 200 x 100 box gives 100
      // x 100.
      if (size.x / size.y > aspect) size.x = size.y * aspect;
      else size.y = size.x / aspect;
      box = {centre - size * 0.5f, centre + size * 0.5f};
    }
  }
  const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
  switch (image.fill) {
    case ImageFill::None: break;
    case ImageFill::Horizontal:
      // Box and texture range are cut by the same share, so the picture is uncovered rather than
      // squeezed. A fill of 0.25 on a 200 pixel box leaves 50 pixels showing the first quarter.
      box.max.x = box.min.x + box.width() * fill;
      uvMax.x = uvMin.x + (uvMax.x - uvMin.x) * fill;
      break;
    case ImageFill::Vertical:  // fills from the bottom up
      // The lower edge stays put and the upper one moves down; with a fill of 0.25 the range 0..1
      // becomes 0.75..1.
      box.min.y = box.max.y - box.height() * fill;
      uvMin.y = uvMax.y - (uvMax.y - uvMin.y) * fill;
      break;
    case ImageFill::Radial:
      // PaintRadial emits at least one triangle even for an empty sweep, so zero stops here.
      if (fill <= 0.0f) return;
      if (texture) {
        // Raw triangles use whichever texture is current on the draw list, so it is pushed first
        // and popped after for the shapes that follow.
        draw.PushTextureID(reinterpret_cast<ImTextureID>(std::uintptr_t(texture->name())));
        PaintRadial(draw, box, uvMin, uvMax, fill, col);
        draw.PopTextureID();
      } else {  // a plain colour: every corner samples the font atlas's white pixel
        const ImVec2 w = ImGui::GetFontTexUvWhitePixel();
        const glm::vec2 white(w.x, w.y);
        PaintRadial(draw, box, white, white, fill, col);
      }
      return;
  }
  // Also drops bars whose fill is zero.
  if (box.width() <= 0.0f || box.height() <= 0.0f) return;
  if (texture)
    draw.AddImage(reinterpret_cast<ImTextureID>(std::uintptr_t(texture->name())), V(box.min), V(box.max), V(uvMin),
                  V(uvMax), col);
  else
    draw.AddRectFilled(V(box.min), V(box.max), col);
}

// Lines of a label: its own line breaks, and word wrap within the box for left-to-right text
// (right-to-left text arrives already in visual order, where wrapping would mix up the lines).
std::vector<std::string_view> Lines(const Text& text, ImFont& font, float px, float width) {
  // The views point into the label's own string, which must outlive them. Empty lines are kept:
  // "a\n" gives "a" and an empty line, so it takes the height of two.
  std::vector<std::string_view> lines;
  std::string_view rest(text.text);
  while (true) {
    const std::size_t breakAt = rest.find('\n');
    std::string_view line = rest.substr(0, breakAt);
    while (!text.rightToLeft && !line.empty() &&
           font.CalcTextSizeA(px, 1e9f, 0.0f, line.data(), line.data() + line.size()).x > width) {
      const char* end = font.CalcWordWrapPositionA(px / font.FontSize, line.data(), line.data() + line.size(), width);
      // At least one byte is taken each round, so the loop ends even when the width holds no
      // letter.
      if (end <= line.data()) end = line.data() + 1;
      lines.push_back(line.substr(0, std::size_t(end - line.data())));
      line.remove_prefix(std::size_t(end - line.data()));
      while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    }
    lines.push_back(line);
    if (breakAt == std::string_view::npos) break;
    rest.remove_prefix(breakAt + 1);
  }
  return lines;
}

// The inset is in pixels and shifts left- and right-aligned text; centred text uses the whole box,
// though wrapping still allows for the inset on both sides.
void PaintText(ImDrawList& draw, const Text& text, const Box& box, float pixelsPerUnit, bool greyed, float inset) {
  if (text.text.empty()) return;
  const float px = std::max(text.fontSize * pixelsPerUnit, 1.0f);
  ImFont* font = FontAtlas::Shared().Font(text.bold, px);
  // A very narrow box still wraps at one font size, so the width never reaches zero or below.
  const float width = std::max(box.width() - 2 * inset, px);
  const auto lines = Lines(text, *font, px, width);
  const float lineHeight = px * 1.15f;
  // Centres the block of lines, then adds half the spare line spacing. With a box from 0 to 100,
  // px 20 and two lines: 50 - 23 + 1.5 = 28.5.
  float y = (box.min.y + box.max.y) * 0.5f - lineHeight * float(lines.size()) * 0.5f + (lineHeight - px) * 0.5f;
  const ImU32 col = Colour(text.color, greyed);
  // The clip reaches one font size beyond the box, so slight overflow stays visible; it is also
  // intersected with the clip already in force.
  draw.PushClipRect(V(box.min - glm::vec2(px)), V(box.max + glm::vec2(px)), true);
  for (std::string_view line : lines) {
    const float w = font->CalcTextSizeA(px, 1e9f, 0.0f, line.data(), line.data() + line.size()).x;
    float x = box.min.x + inset;
    if (text.align == TextAlign::Center) x = (box.min.x + box.max.x - w) * 0.5f;
    else if (text.align == TextAlign::Right) x = box.max.x - inset - w;
    // Only the drawn position is rounded, to keep glyphs on whole pixels; y itself stays exact, so
    // rounding does not add up over the lines.
    draw.AddText(font, px, ImVec2(std::round(x), std::round(y)), col, line.data(), line.data() + line.size());
    y += lineHeight;
  }
  draw.PopClipRect();
}

// The square sits at the left with equal margins: in a box 50 high it spans 5 to 45. PaintUi
// insets the label by the box height, so the text starts at 50, clear of it.
void PaintToggle(ImDrawList& draw, const Toggle& toggle, const Box& box, bool greyed) {
  const float side = std::min(box.height() * 0.8f, box.width());
  const glm::vec2 min(box.min.x + (box.height() - side) * 0.5f, (box.min.y + box.max.y - side) * 0.5f);
  const glm::vec2 max = min + glm::vec2(side);
  draw.AddRectFilled(V(min), V(max), Colour({0.1f, 0.1f, 0.12f, 0.85f}, greyed), side * 0.15f);
  draw.AddRect(V(min), V(max), Colour({1, 1, 1, 1}, greyed), side * 0.15f, 0, std::max(1.0f, side * 0.07f));
  if (toggle.isOn()) {
    const ImVec2 a(min.x + side * 0.22f, min.y + side * 0.52f), b(min.x + side * 0.42f, min.y + side * 0.72f),
        c(min.x + side * 0.78f, min.y + side * 0.28f);
    const ImU32 tick = Colour({0.35f, 0.9f, 0.35f, 1.0f}, greyed);
    draw.AddLine(a, b, tick, side * 0.12f);
    draw.AddLine(b, c, tick, side * 0.12f);
  }
}

void PaintSlider(ImDrawList& draw, const Slider& slider, const Box& box, bool greyed) {
  const float range = slider.maxValue - slider.minValue;
  // An empty or reversed range puts the handle at the left end instead of dividing by zero.
  const float t = range > 0.0f ? std::clamp((slider.value() - slider.minValue) / range, 0.0f, 1.0f) : 0.0f;
  const float mid = (box.min.y + box.max.y) * 0.5f, thick = std::max(box.height() * 0.25f, 2.0f);
  const float handle = box.height() * 0.45f;
  // The track is shortened by the handle's radius at both ends, so the circle stays inside the
  // box. A 200 x 40 box has radius 18 and a track from 18 to 182.
  const float left = box.min.x + handle, right = box.max.x - handle, x = left + (right - left) * t;
  draw.AddRectFilled(ImVec2(left, mid - thick * 0.5f), ImVec2(right, mid + thick * 0.5f),
                     Colour({0.2f, 0.2f, 0.22f, 0.9f}, greyed), thick * 0.5f);
  draw.AddRectFilled(ImVec2(left, mid - thick * 0.5f), ImVec2(x, mid + thick * 0.5f), Colour({1.0f, 0.6f, 0.1f, 1.0f}, greyed),
                     thick * 0.5f);
  draw.AddCircleFilled(ImVec2(x, mid), handle, Colour({1, 1, 1, 1}, greyed));
}

// The shown text comes from the field; the node's label lends only its size and colour, with
// defaults when there is none. The backdrop is drawn only when no image has already supplied one.
void PaintField(ImDrawList& draw, const UiNode& node, const Box& box, float pixelsPerUnit, const UiHighlight& hl) {
  const InputField& field = *node.field;
  if (!node.image) draw.AddRectFilled(V(box.min), V(box.max), Colour({0.08f, 0.08f, 0.1f, 0.85f}, node.greyed), 4.0f);
  Text shown;
  const bool empty = field.text().empty();
  shown.text = empty ? field.placeholder : field.text();
  shown.align = TextAlign::Left;
  // A name typed in Arabic is joined and put in reading order, like every right-to-left label.
  if (HasRightToLeftLetters(shown.text)) {
    shown.text = ShapeRightToLeft(shown.text);
    // This flag keeps Lines from wrapping the reordered text and puts the caret on the left.
    shown.rightToLeft = true;
    shown.align = TextAlign::Right;
  }
  shown.fontSize = node.text ? node.text->fontSize : 24.0f;
  shown.color = empty ? glm::vec4(0.6f, 0.6f, 0.6f, 1.0f) : (node.text ? node.text->color : glm::vec4(1));
  const float inset = 8.0f * pixelsPerUnit;
  PaintText(draw, shown, box, pixelsPerUnit, node.greyed, inset);
  if (hl.editing == node.object && hl.caretVisible) {
    const float px = shown.fontSize * pixelsPerUnit;
    ImFont* font = FontAtlas::Shared().Font(false, px);
    // A placeholder is not measured, so the caret of an empty field stands at the starting edge.
    const float w = empty ? 0.0f : font->CalcTextSizeA(px, 1e9f, 0.0f, shown.text.c_str()).x;
    // The caret follows the last letter typed: on the left of right-to-left text.
    const float x = shown.rightToLeft ? std::max(box.max.x - inset - w - 1.0f, box.min.x + 2.0f)
                                      : std::min(box.min.x + inset + w + 1.0f, box.max.x - 2.0f);
    const float mid = (box.min.y + box.max.y) * 0.5f;
    draw.AddLine(ImVec2(x, mid - px * 0.55f), ImVec2(x, mid + px * 0.55f), IM_COL32_WHITE, std::max(1.0f, px * 0.07f));
  }
}

}  // namespace

void PaintUi(ImDrawList& draw, const std::vector<UiNode>& nodes, const CanvasMapping& mapping,
             const UiHighlight& highlight, GpuCache& cache) {
  const float ppu = mapping.pixelsPerUnit;
  for (const UiNode& node : nodes) {
    const Box box = BoxOf(node, mapping);
    if (node.image) PaintImage(draw, node, box, cache);
    if (node.toggle) PaintToggle(draw, *node.toggle, box, node.greyed);
    if (node.slider) PaintSlider(draw, *node.slider, box, node.greyed);
    // A field replaces the node's label, since PaintField shows the text itself; painting both
    // would overlap them.
    if (node.field) PaintField(draw, node, box, ppu, highlight);
    else if (node.text) PaintText(draw, *node.text, box, ppu, node.greyed, node.toggle ? box.height() : 0.0f);
    // Greyed or non-selectable nodes get no marks, even if the highlight names them.
    if (!node.selectable() || node.greyed) continue;
    // Pressed wins over hovered, while the focus ring is independent and can appear with either.
    if (highlight.pressed == node.object) draw.AddRectFilled(V(box.min), V(box.max), IM_COL32(0, 0, 0, 60));
    else if (highlight.hovered == node.object) draw.AddRectFilled(V(box.min), V(box.max), IM_COL32(255, 255, 255, 36));
    if (highlight.focused == node.object)
      draw.AddRect(V(box.min - glm::vec2(2)), V(box.max + glm::vec2(2)), Colour(kFocusRing, false), 4.0f, 0,
                   std::max(2.0f, 3.0f * ppu));
  }
}

}  // namespace engine::desktop
