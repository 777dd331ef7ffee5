/*
 * Makes the sky's noise from integer hashes alone, with no stored state, so the same size yields
 * the same clouds and skyline. Hashed values at lattice corners are blended, summed over octaves,
 * cut to byte steps and stored. Both generators span exactly as many lattice cells as the noise's
 * period, so the last sample meets the first without a seam.
 */
#include "platform/desktop/render/SkyFields.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::desktop {

std::uint32_t SkyHash(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  return x ^ (x >> 16);
}

namespace {

float Lattice(int x, int y, int period, std::uint32_t seed) {
  // The % operator keeps the sign, so a negative remainder is lifted: with period 6, -1 becomes 5
  // and 6 becomes 0.
  const auto wrap = [period](int v) { return std::uint32_t(((v % period) + period) % period); };
  return float(SkyHash(wrap(x) * 73856093u ^ wrap(y) * 19349663u ^ seed) & 0xFFFFu) / 65535.0f;
}

/// Smooth value noise that tiles every `period` lattice cells.
float Noise(float x, float y, int period, std::uint32_t seed) {
  const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  float fx = x - float(x0), fy = y - float(y0);
  fx = fx * fx * (3.0f - 2.0f * fx);
  fy = fy * fy * (3.0f - 2.0f * fy);
  const float a = Lattice(x0, y0, period, seed), b = Lattice(x0 + 1, y0, period, seed);
  const float c = Lattice(x0, y0 + 1, period, seed), d = Lattice(x0 + 1, y0 + 1, period, seed);
  return (a + (b - a) * fx) * (1.0f - fy) + (c + (d - c) * fx) * fy;
}

float Fractal(float x, float y, int period, std::uint32_t seed, int octaves) {
  float sum = 0.0f, weight = 0.5f, total = 0.0f;
  for (int o = 0; o < octaves; ++o) {
    sum += weight * Noise(x, y, period, seed + std::uint32_t(o) * 977u);
    total += weight;
    // The period doubles with the coordinates, so each octave closes on the same tile: 6 cells,
    // then 12, then 24.
    x *= 2.0f, y *= 2.0f, period *= 2, weight *= 0.5f;
  }
  return sum / total;
}

/// Kept to the steps of a byte, as the sky always drew them.
float Byte(float v) { return std::floor(std::clamp(v, 0.0f, 1.0f) * 255.0f) / 255.0f; }

}  // namespace

CloudField CloudField::Make(int size) {
  CloudField field;
  field.size = std::max(size, 1);
  field.density.resize(std::size_t(field.size) * std::size_t(field.size));
  const float scale = 6.0f / float(field.size);
  for (int y = 0; y < field.size; ++y)
    for (int x = 0; x < field.size; ++x) {
      const float n = Fractal(float(x) * scale, float(y) * scale, 6, 7u, 5);
      // Noise from 0.2 to 0.8 is stretched to 0..1 and the rest clamped.
      field.density[std::size_t(y * field.size + x)] = Byte((n - 0.2f) / 0.6f);
    }
  return field;
}

float CloudField::Texel(int x, int y) const {
  const auto wrap = [this](int v) { return ((v % size) + size) % size; };
  return density[std::size_t(wrap(y) * size + wrap(x))];
}

HillProfile HillProfile::Make(int samples) {
  HillProfile profile;
  samples = std::max(samples, 1);
  for (int i = 0; i < samples; ++i) {
    const float u = float(i) / float(samples);
    const float near = Fractal(u * 24.0f, 0.5f, 24, 31u, 4), far = Fractal(u * 10.0f, 3.5f, 10, 57u, 5);
    profile.near.push_back(Byte(near));
    // Squaring deepens the valleys: 0.5 becomes about 0.4, while values above about 0.79 are cut
    // off at 1.
    profile.far.push_back(Byte(far * far * 1.6f));
  }
  return profile;
}

}  // namespace engine::desktop
