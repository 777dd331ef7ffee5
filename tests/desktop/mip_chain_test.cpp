// The smaller levels of a smooth texture: each texel the mean of those it covers, sides halved
// down to one texel.
#include <gtest/gtest.h>

#include "platform/desktop/gl/MipChain.h"

namespace {

using engine::desktop::HalfLevel;
using engine::desktop::MipLevel;

// Runs a table of small images through HalfLevel and compares the width, height and texels of each
// result with literal values, naming the failing case by its label.
TEST(MipChain, EachTexelIsTheRoundedMeanOfTheTexelsItCovers) {
  struct Case {
    const char* what;
    int width, height, channels;
    std::vector<std::uint8_t> texels;
    MipLevel expected;
  };
  // In the RGBA case two of the four reds are 255, so their mean 127.5 gives 128, and alpha is 765
  // / 4 = 191.25, giving 191. The image three wide makes one texel, the mean of 10 and 30; 250 has
  // no partner and is left out.
  const Case cases[] = {
      {"two by two RGBA, channel by channel", 2, 2, 4,
       {255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255, 255, 0, 0, 0},
       {1, 1, {128, 0, 128, 191}}},
      {"rounded to the nearest", 2, 2, 1, {0, 1, 1, 1}, {1, 1, {1}}},
      {"four by two: two texels, each from its own square", 4, 2, 1, {10, 20, 100, 100, 30, 40, 200, 200}, {2, 1, {25, 150}}},
      {"a column of one stays one wide", 1, 4, 1, {0, 100, 200, 200}, {1, 2, {50, 200}}},
      {"an odd side rounds down", 3, 1, 1, {10, 30, 250}, {1, 1, {20}}},
  };
  for (const Case& c : cases) {
    const MipLevel half = HalfLevel(c.texels.data(), c.width, c.height, c.channels);
    EXPECT_EQ(half.width, c.expected.width) << c.what;
    EXPECT_EQ(half.height, c.expected.height) << c.what;
    EXPECT_EQ(half.texels, c.expected.texels) << c.what;
  }
}

}  // namespace
