// The UI over the 3D view, drawn offscreen: text stays in its rectangle, image fills cover what
// they should, right-to-left labels show real Arabic glyphs, greyed-out buttons are dimmer and
// widgets on inactive objects are not drawn.
#include <gtest/gtest.h>

#include <set>

#include <imgui.h>
#include <imgui_internal.h>  // ImTextCharFromUtf8

#include "platform/desktop/ui/FontAtlas.h"
#include "platform/text/RtlText.h"
#include "platform/ui/Widgets.h"
#include "tests/desktop/OffscreenScene.h"

namespace {

using mt::test::OffscreenScene;
using mt::test::Pixels;

// The 1280x720 canvas on the 320x180 test target: a quarter pixel per unit.
constexpr float kPixelsPerUnit = 0.25f;

bool Inked(glm::ivec4 c) { return c.r > 60 || c.g > 60 || c.b > 60; }

engine::GameObject& Panel(engine::Scene& s, const std::string& name, glm::vec2 size, glm::vec2 offset = {0, 0}) {
  engine::GameObject& o = s.CreateObject(name);
  auto& rect = o.AddComponent<engine::UIRect>();
  rect.size = size;
  rect.offset = offset;
  return o;
}

engine::Text& Label(engine::Scene& s, const std::string& text, glm::vec2 size, float fontSize) {
  auto& label = Panel(s, "label", size).AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = fontSize;
  return label;
}

// Pixel box of a rectangle of `size` canvas units centred on the canvas.
struct PixelBox {
  int x0, y0, x1, y1;
};
PixelBox Centred(glm::vec2 size) {
  const glm::vec2 half = size * kPixelsPerUnit * 0.5f;
  return {int(160 - half.x), int(90 - half.y), int(160 + half.x), int(90 + half.y)};
}

TEST_F(OffscreenScene, TextInkStaysInItsRectangle) {
  Build([&](engine::Scene& s) { Label(s, "MONSTER TRUCK", {800, 120}, 80); });
  const Pixels frame = Frame();
  const PixelBox b = Centred({800, 120});
  const int inside = frame.Count(Inked, b.x0, b.y0, b.x1, b.y1);
  EXPECT_GT(inside, 150);
  EXPECT_EQ(frame.Count(Inked), inside);
}

TEST_F(OffscreenScene, ImageFillsCoverTheirShare) {
  engine::Image* image = nullptr;
  Build([&](engine::Scene& s) {
    image = &Panel(s, "gauge", {400, 400}).AddComponent<engine::Image>();
    image->color = {1, 0, 0, 1};
  });
  const PixelBox b = Centred({400, 400});  // 100 x 100 pixels
  const int cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
  struct Row {
    engine::ImageFill fill;
    float amount;
    PixelBox covered, empty;
  };
  const Row rows[] = {
      {engine::ImageFill::None, 0.5f, b, {0, 0, 2, 2}},
      {engine::ImageFill::Horizontal, 0.5f, {b.x0, b.y0, cx, b.y1}, {cx, b.y0, b.x1, b.y1}},
      {engine::ImageFill::Vertical, 0.5f, {b.x0, cy, b.x1, b.y1}, {b.x0, b.y0, b.x1, cy}},  // from the bottom
      {engine::ImageFill::Radial, 0.5f, {cx, b.y0, b.x1, b.y1}, {b.x0, b.y0, cx, b.y1}},    // clockwise from the top
      {engine::ImageFill::Horizontal, 0.0f, {0, 0, 0, 0}, b},
  };
  for (const Row& r : rows) {
    image->fill = r.fill;
    image->fillAmount = r.amount;
    const Pixels frame = Frame();
    const int area = (r.covered.x1 - r.covered.x0) * (r.covered.y1 - r.covered.y0);
    const int covered = frame.Count(mt::test::Reddish, r.covered.x0, r.covered.y0, r.covered.x1, r.covered.y1);
    EXPECT_GE(covered, area - (r.covered.y1 - r.covered.y0) * 2) << "fill " << int(r.fill) << " at " << r.amount;
    EXPECT_LE(frame.Count(mt::test::Reddish), area + (r.covered.y1 - r.covered.y0) * 2) << "fill " << int(r.fill);
    EXPECT_LE(frame.Count(mt::test::Reddish, r.empty.x0 + 1, r.empty.y0 + 1, r.empty.x1 - 1, r.empty.y1 - 1), 0)
        << "fill " << int(r.fill);
  }
}

// Code points of a UTF-8 string.
std::vector<unsigned> CodePoints(const std::string& s) {
  std::vector<unsigned> out;
  for (const char* p = s.c_str(); *p;) {
    unsigned c = 0;
    const int n = ImTextCharFromUtf8(&c, p, nullptr);
    if (n <= 0) break;
    p += n;
    out.push_back(c);
  }
  return out;
}

TEST_F(OffscreenScene, ArabicLabelsShowGlyphsNotBoxes) {
  const std::string shaped = engine::ShapeRightToLeft("مرحبا بالعالم");
  const std::vector<unsigned> letters = CodePoints(shaped);
  ASSERT_FALSE(letters.empty());
  // Shaping turned the letters into presentation forms, and the font has every one of them.
  ImFont* font = engine::desktop::FontAtlas::Shared().Font(false, 40);
  std::set<unsigned> distinct;
  for (unsigned c : letters) {
    if (c == ' ') continue;
    EXPECT_TRUE(c >= 0xFB50 && c <= 0xFEFF) << std::hex << c << " is not a presentation form";
    EXPECT_NE(font->FindGlyphNoFallback(ImWchar(c)), nullptr) << std::hex << c << " has no glyph";
    distinct.insert(c);
  }
  EXPECT_GE(distinct.size(), 6u);

  // Drawn, it is not the row of fallback marks a font without those glyphs would show.
  engine::Text* label = nullptr;
  Build([&](engine::Scene& s) {
    label = &Label(s, shaped, {1200, 200}, 120);
    label->rightToLeft = true;
  });
  const Pixels arabic = Frame();
  std::string missing;
  for (std::size_t i = 0; i < letters.size(); ++i) missing += "\xEE\x80\x80";  // U+E000: not in the font
  label->text = missing;
  const Pixels fallback = Frame();
  EXPECT_GT(arabic.Count(Inked), 300);
  EXPECT_NE(arabic.rgba, fallback.rgba);
}

TEST_F(OffscreenScene, GreyedOutButtonsAreDimmerAndInactiveWidgetsAreNotDrawn) {
  engine::GameObject *live = nullptr, *greyed = nullptr;
  Build([&](engine::Scene& s) {
    live = &Panel(s, "live", {300, 200}, {-300, 0});
    live->AddComponent<engine::Image>();
    live->AddComponent<engine::Button>();
    greyed = &Panel(s, "greyed", {300, 200}, {300, 0});
    greyed->AddComponent<engine::Image>();
    greyed->AddComponent<engine::Button>().interactable = false;
  });
  Pixels frame = Frame();
  const glm::ivec4 bright = frame.At(160 - 75, 90), dim = frame.At(160 + 75, 90);
  EXPECT_GT(bright.r, 240);
  EXPECT_LT(dim.r, bright.r - 60);

  live->SetActive(false);
  greyed->GetComponent<engine::Image>()->setEnabled(false);
  EXPECT_EQ(Frame().Count(Inked), 0);
}

}  // namespace
