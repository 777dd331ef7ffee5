#pragma once
// A texture's smaller levels, made on the CPU at upload. The GL's own mipmap generation draws
// each level into the texture, and Mesa's software rasteriser then counts the texture among its
// render targets for as long as that drawing stays in its pool of finished work -- for the rest
// of a race, as a rule -- so every later draw that samples it first waits for all the queued
// drawing to finish: a stall of several milliseconds a frame for one HUD icon.
#include <cstdint>
#include <vector>

namespace engine::desktop {

struct MipLevel {
  int width = 0, height = 0;
  std::vector<std::uint8_t> texels;
};

/// The next level down: each side halved (rounded down, at least 1), each texel the rounded mean
/// of the up to four texels it covers, channel by channel. `texels` holds width * height *
/// channels bytes, rows in order.
MipLevel HalfLevel(const std::uint8_t* texels, int width, int height, int channels);

}  // namespace engine::desktop
