/*
 * Makes the next smaller mip level of a tightly packed 8-bit image by averaging blocks of two by
 * two texels; feeding the result back in gives the rest of the chain.
 */
#include "platform/desktop/gl/MipChain.h"

#include <algorithm>

namespace engine::desktop {

MipLevel HalfLevel(const std::uint8_t* texels, int width, int height, int channels) {
  MipLevel half;
  // Odd sides round down: width 5 gives 2 texels, made from columns 0-1 and 2-3.
  half.width = std::max(width / 2, 1);
  half.height = std::max(height / 2, 1);
  half.texels.resize(std::size_t(half.width) * std::size_t(half.height) * std::size_t(channels));
  const auto at = [&](int x, int y, int c) { return int(texels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * std::size_t(channels) + std::size_t(c)]); };
  std::uint8_t* out = half.texels.data();
  for (int y = 0; y < half.height; ++y) {
    // A side of one texel stays one: both halves of the pair are that texel.
    const int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
      // Adding 2 before the division rounds to nearest: 0, 0, 1, 1 gives 4 / 4 = 1.
      for (int c = 0; c < channels; ++c)
        *out++ = std::uint8_t((at(x0, y0, c) + at(x1, y0, c) + at(x0, y1, c) + at(x1, y1, c) + 2) / 4);
    }
  }
  return half;
}

}  // namespace engine::desktop
