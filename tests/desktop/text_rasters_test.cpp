// The device tier picks the text rasters: the lowest tier draws from the light set, the others
// from the full one, and each GL context's copy of the glyphs follows a switch.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/desktop/ui/FontAtlas.h"
#include "platform/ui/Widgets.h"
#include "tests/desktop/OffscreenScene.h"

namespace {

using engine::desktop::FontAtlas;
using engine::desktop::TextRasters;
using mt::test::OffscreenScene;
using mt::test::Pixels;

bool Inked(glm::ivec4 c) { return c.r > 60 || c.g > 60 || c.b > 60; }

class TextRastersByTier : public OffscreenScene {
 protected:
  void TearDown() override { FontAtlas::Shared().Use(TextRasters::Full); }

  /// A title big enough to be drawn from the large raster.
  void BuildTitle() {
    Build([](engine::Scene& s) {
      engine::GameObject& title = s.CreateObject("title");
      title.AddComponent<engine::UIRect>().size = {1200, 200};
      auto& text = title.AddComponent<engine::Text>();
      text.text = "MONSTER TRUCK";
      text.fontSize = 160;
    });
  }
  Pixels FrameAtTier(int tier) {
    fx_.engine().setDeviceTier(tier);
    return Frame();
  }
};

TEST_F(TextRastersByTier, TheLowestTierDrawsFromTheLightRastersAndEveryContextFollows) {
  BuildTitle();
  const Pixels full = FrameAtTier(4);
  EXPECT_EQ(FontAtlas::Shared().rasters(), TextRasters::Full);
  const int fullInk = full.Count(Inked);
  ASSERT_GT(fullInk, 300);

  const Pixels light = FrameAtTier(1);
  EXPECT_EQ(FontAtlas::Shared().rasters(), TextRasters::Light);
  EXPECT_NE(light.rgba, full.rgba) << "drawn from another raster";
  EXPECT_LT(std::abs(light.Count(Inked) - fullInk), fullInk / 5) << "the same title, a little softer";

  EXPECT_EQ(FrameAtTier(3).rgba, full.rgba) << "back on the full rasters, uploaded afresh";

  // A GL context made later draws the light rasters exactly as the one that switched to them.
  FrameAtTier(1);
  renderer_.reset();
  std::string error;
  renderer_ = engine::desktop::OffscreenRenderer::Create(kWidth, kHeight, error);
  ASSERT_TRUE(renderer_) << error;
  EXPECT_EQ(Frame().rgba, light.rgba);
}

}  // namespace
