// A notice for the player, drawn offscreen over a scene: a bar across the top with the text in
// it, for its time on screen, then gone.
#include <gtest/gtest.h>

#include "platform/desktop/ui/NoticePainter.h"
#include "platform/services/PlayerNotices.h"
#include "platform/text/RtlText.h"
#include "tests/desktop/OffscreenScene.h"

namespace {

using mt::test::OffscreenScene;
using mt::test::Pixels;

// The bar on the 320x180 test target: a quarter pixel per canvas unit.
constexpr int kBarRows = int(engine::desktop::kNoticeBarHeight * 0.25f);

// The text's white, softened by the small raster, against the dark bar and its orange edge.
bool TextInk(glm::ivec4 c) { return c.b > 80; }
bool Edge(glm::ivec4 c) { return c.r > 200 && c.g > 120 && c.b < 80; }
bool Lit(glm::ivec4 c) { return c.r > 12 || c.g > 12 || c.b > 12; }

TEST_F(OffscreenScene, ANoticeShowsAcrossTheTopForItsTimeThenGoes) {
  Build([](engine::Scene&) {});
  const Pixels plain = Frame();
  ASSERT_EQ(plain.Count(Lit), 0) << "the empty scene draws black";

  fx_.engine().notices().Post("save", "Your progress is not being saved");
  const Pixels shown = Frame();
  EXPECT_EQ(shown.Count(Lit, 0, 0, kWidth, kBarRows), kWidth * kBarRows) << "the bar spans the top";
  EXPECT_GT(shown.Count(TextInk, 0, 0, kWidth, kBarRows), 40) << "with its text in it";
  EXPECT_GE(shown.Count(Edge, 0, 0, kWidth, kBarRows + 1), kWidth) << "over its orange edge";
  EXPECT_EQ(shown.Count(Lit, 0, kBarRows + 1, kWidth, kHeight), 0) << "and nothing below it";

  fx_.RunFor(engine::PlayerNotices::kShowSeconds);
  EXPECT_EQ(Frame().Count(Lit), 0) << "gone after its time";
}

TEST_F(OffscreenScene, ANoticeTooLongForOneLineShrinksToFitTheBar) {
  Build([](engine::Scene&) {});
  const std::string sentence = "لا يتم حفظ تقدمك: لا يمكن الكتابة في ملف الحفظ.";
  fx_.engine().notices().Post("save", engine::ShapeRightToLeft(sentence + " " + sentence + " " + sentence));
  const Pixels shown = Frame();
  EXPECT_GT(shown.Count(TextInk, 0, 0, kWidth, kBarRows), 40);
  EXPECT_EQ(shown.Count(TextInk, 0, kBarRows + 1, kWidth, kHeight), 0) << "one line, inside the bar";
  const int margin = 4;
  EXPECT_EQ(shown.Count(TextInk, 0, 0, margin, kBarRows), 0) << "clear of the left side";
  EXPECT_EQ(shown.Count(TextInk, kWidth - margin, 0, kWidth, kBarRows), 0)
      << "clear of the right side";
}

}  // namespace
