// Right-to-left shaping: Arabic joins into presentation forms and comes out in visual order.
#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/text/RtlText.h"
#include "platform/ui/Widgets.h"
#include "tests/support/EngineFixture.h"

namespace {

// Decodes UTF-8 into code points, to check individual letters.
std::u32string Decode(const std::string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = len == 1 ? c : c & (0xFF >> (len + 1));
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += std::size_t(len);
  }
  return out;
}

TEST(RtlText, ArabicIsJoinedIntoPresentationFormsInVisualOrder) {
  // "مرحبا" (hello): meem, reh, hah, beh, alef.
  const std::u32string shaped = Decode(engine::ShapeRightToLeft("مرحبا"));
  ASSERT_EQ(shaped.size(), 5u);
  // Visual order is reversed: the final alef comes first, the initial meem last.
  EXPECT_EQ(shaped.front(), U'\uFE8E');  // alef, final form
  EXPECT_EQ(shaped.back(), U'\uFEE3');   // meem, initial form
  for (char32_t cp : shaped) EXPECT_GE(cp, 0xFE70u) << "every letter is a presentation form";
}

TEST(RtlText, LamAlefBecomesOneLigatureWithoutAFiller) {
  const std::u32string shaped = Decode(engine::ShapeRightToLeft("لا"));
  ASSERT_EQ(shaped.size(), 1u);
  EXPECT_EQ(shaped[0], U'\uFEFB');
}

TEST(RtlText, NumbersAndLatinKeepTheirOwnDirection) {
  const std::string shaped = engine::ShapeRightToLeft("مرحبا 2026 GO");
  EXPECT_NE(shaped.find("2026"), std::string::npos);
  EXPECT_NE(shaped.find("GO"), std::string::npos);
  EXPECT_LT(shaped.find("GO"), shaped.find("2026")) << "runs are laid out right to left";
}

// A time or a count inside right-to-left text reads as written: its digits and separators are
// one left-to-right run, even a clock part ending in its separator ("00:"), and the run sits
// where the sentence puts it (the caption on the right, the time on its left).
TEST(RtlText, TimesAndCountsStayOneLeftToRightRun) {
  const std::string time = engine::ShapeRightToLeft("\u0627\u0644\u0648\u0642\u062a 00:01.7");
  EXPECT_EQ(time.rfind("00:01.7 ", 0), 0u) << time;
  const struct {
    const char* logical;
    const char* visual;
  } bare[] = {{"00:01.7", "00:01.7"}, {"00:", "00:"}, {"01.", "01."}, {"3/3", "3/3"}, {"12:05", "12:05"}};
  for (const auto& c : bare) EXPECT_EQ(engine::ShapeRightToLeft(c.logical), c.visual) << c.logical;
  const std::string count = engine::ShapeRightToLeft("\u0627\u0644\u0644\u0641\u0629 1/2:");
  EXPECT_EQ(count.rfind("1/2: ", 0), 0u) << count;
}

TEST(RtlText, TheComponentFillsItsLabelOnlyWhileEnabled) {
  mt::test::EngineFixture fx;
  engine::Text* label = nullptr;
  engine::RtlText* rtl = nullptr;
  fx.Load([&](engine::Scene& s) {
    auto& obj = s.CreateObject("MissionStatus");
    label = &obj.AddComponent<engine::Text>();
    rtl = &obj.AddComponent<engine::RtlText>();
    rtl->setEnabled(false);
  });
  label->text = "Mission Complete";
  rtl->setSourceText("مرحبا");
  rtl->Refresh();
  EXPECT_EQ(label->text, "Mission Complete") << "a disabled shaper leaves the label alone";
  rtl->setEnabled(true);  // enabling refreshes
  EXPECT_EQ(label->text, engine::ShapeRightToLeft("مرحبا"));
  EXPECT_TRUE(label->rightToLeft);
}

TEST(RtlText, BrokenUtf8DoesNotCrash) {
  const std::string broken = std::string("\xD9") + "\xFF\xFE" + "abc";
  EXPECT_NO_FATAL_FAILURE(engine::ShapeRightToLeft(broken));
  EXPECT_EQ(engine::ShapeRightToLeft(""), "");
}

}  // namespace
