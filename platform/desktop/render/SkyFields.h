#pragma once
// The two noise fields the sky is made from: the density of the clouds on their high plane
// (tiling) and the skyline of the two ranges of far hills round the horizon.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine::desktop {

/// A well-mixed 32-bit hash: the sky's noise and its scattered stars are drawn from it.
std::uint32_t SkyHash(std::uint32_t x);

/// Cloud density 0..1 on a square that tiles in both directions.
struct CloudField {
  int size = 0;
  std::vector<float> density;  // size * size, rows first

  static CloudField Make(int size);
  /// The density at a texel, wrapped round the tile.
  float Texel(int x, int y) const;
};

/// The heights of the near and far range (0..1 of their full height) round the horizon, taken
/// at evenly spaced angles from due -X, turning towards -Z.
struct HillProfile {
  std::vector<float> near, far;

  static HillProfile Make(int samples);
};

}  // namespace engine::desktop
