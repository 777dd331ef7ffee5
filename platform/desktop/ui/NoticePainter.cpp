/*
 * Paints the bar, its bright lower edge and then the text, in that order so that the text ends up
 * on top; sizes are canvas units multiplied by pixelsPerUnit, so the notice scales with the UI.
 */
#include "platform/desktop/ui/NoticePainter.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "platform/desktop/ui/FontAtlas.h"

namespace engine::desktop {
namespace {

constexpr float kTextUnits = 30.0f;  // text height on the canvas
constexpr float kMarginUnits = 24.0f;
constexpr ImU32 kBarColour = IM_COL32(20, 20, 24, 230);
constexpr ImU32 kEdgeColour = IM_COL32(255, 170, 30, 255);
constexpr ImU32 kTextColour = IM_COL32(255, 255, 255, 255);

}  // namespace

void PaintNotice(ImDrawList& draw, std::string_view text, const CanvasMapping& mapping) {
  if (text.empty()) return;
  const float unit = mapping.pixelsPerUnit;
  const ImVec2 barMin(0.0f, 0.0f), barMax(mapping.pixels.x, kNoticeBarHeight * unit);
  draw.AddRectFilled(barMin, barMax, kBarColour);
  draw.AddRectFilled(ImVec2(barMin.x, barMax.y - 3.0f * unit), barMax, kEdgeColour);

  float px = std::max(kTextUnits * unit, 1.0f);
  const float room = std::max(mapping.pixels.x - 2.0f * kMarginUnits * unit, 1.0f);
  ImFont* font = FontAtlas::Shared().Font(false, px);
  const float width = font->CalcTextSizeA(px, 1e9f, 0.0f, text.data(), text.data() + text.size()).x;
  // Width shrinks in step with text height, so one measurement is enough: at one pixel per unit on
  // a 1280 wide window room is 1232, and text measuring 2464 drops from 30 to 15 pixels.
  if (width > room) px *= room / width;
  const float shown = std::min(width, room);
  const ImVec2 at(std::round((mapping.pixels.x - shown) * 0.5f), std::round((barMax.y - px) * 0.5f));
  draw.AddText(font, px, at, kTextColour, text.data(), text.data() + text.size());
}

}  // namespace engine::desktop
