// The first window fits the display's usable area with its frame: the size asked for when it
// fits, else the largest of the same shape that does.
#include <gtest/gtest.h>

#include "platform/desktop/window/WindowFit.h"

namespace {

using engine::desktop::FitWindow;
using engine::desktop::WindowFrame;

// Both sizes given to the fit and the expected result are in pixels; expected is the window's
// content alone, without its frame.
struct FitCase {
  const char* what;
  glm::ivec2 wanted, usable;
  WindowFrame frame;
  glm::ivec2 expected;
};

// The frame is taken off the usable area first, then the tighter side sets the scale and fractions
// are dropped. With the title bar a 1280x720 screen leaves 1278x691; 691 * 16 / 9 is 1228.4, hence
// 1228x691. The 320x200 minimum wins over both shape and fit, and a usable area of zero returns
// the wanted size unchanged.
TEST(WindowFit, KeepsWhatFitsAndShrinksWhatDoesNotToTheSameShape) {
  const WindowFrame titleBar{28, 1, 1, 1};
  const FitCase cases[] = {
      {"720p on a bare 720p screen", {1280, 720}, {1280, 720}, {}, {1280, 720}},
      {"720p on a 720p screen with a title bar", {1280, 720}, {1280, 720}, titleBar, {1228, 691}},
      {"720p under a title bar and a 32-pixel panel", {1280, 720}, {1280, 688}, titleBar, {1171, 659}},
      {"a small window on a big screen", {800, 600}, {1920, 1040}, titleBar, {800, 600}},
      {"exactly the room left by the frame", {1278, 691}, {1280, 720}, titleBar, {1278, 691}},
      {"too wide: the width limits", {2560, 720}, {1920, 1080}, titleBar, {1918, 539}},
      {"4K asked for on a 1080p screen", {3840, 2160}, {1920, 1080}, titleBar, {1868, 1051}},
      {"never below 320x200", {1280, 720}, {300, 150}, titleBar, {320, 200}},
      {"usable area not known", {1280, 720}, {0, 0}, titleBar, {1280, 720}},
  };
  for (const FitCase& c : cases) {
    const glm::ivec2 got = FitWindow(c.wanted, c.usable, c.frame);
    EXPECT_EQ(got, c.expected) << c.what << ": got " << got.x << "x" << got.y;
  }
}

// None of these nine pairs fits as asked, so each one goes through the shrinking path.
TEST(WindowFit, AFittedWindowAndItsFrameStayInsideTheUsableArea) {
  const WindowFrame frame{37, 4, 6, 4};
  for (const glm::ivec2 usable : {glm::ivec2(1280, 720), glm::ivec2(1366, 728), glm::ivec2(1024, 600)})
    for (const glm::ivec2 wanted : {glm::ivec2(1280, 720), glm::ivec2(1920, 1080), glm::ivec2(1600, 1200)}) {
      const glm::ivec2 got = FitWindow(wanted, usable, frame);
      EXPECT_LE(got.x + frame.left + frame.right, usable.x);
      EXPECT_LE(got.y + frame.top + frame.bottom, usable.y);
      // Dropping fractions to whole pixels shifts the ratio slightly, so the shapes can only be
      // compared with a tolerance.
      EXPECT_NEAR(double(got.x) / got.y, double(wanted.x) / wanted.y, 0.01) << "same shape";
    }
}

}  // namespace
