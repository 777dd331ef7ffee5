/*
 * Computes colours and coverage from coordinates and seeds alone, so the same arguments give the
 * same picture. Hash gives a lattice point its value, Noise blends the four points around a
 * position, and Fractal sums Noise at doubling frequencies; Speckled turns these into a ground
 * texture. The shape functions return a coverage from 0 to 1, which Over can take as its amount.
 */
#include "content/common/Paint.h"

#include <cmath>

namespace mt::content::paint {
namespace {

float Hash(int x, int y, std::uint32_t seed) {
  std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // The low 24 bits fit a float exactly; both 0 and 1 can come out.
  return float(h & 0xffffffu) / float(0xffffff);
}

// The % operator keeps the sign of i, hence the second step: with period 4, -1 gives -1 + 4 = 3.
int Wrap(int i, int period) { return ((i % period) + period) % period; }

}  // namespace

float Noise(float x, float y, int period, std::uint32_t seed) {
  const float fx = x * float(period), fy = y * float(period);
  const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
  const float tx = fx - float(ix), ty = fy - float(iy);
  const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  // Every generated texture runs this for each pixel and octave: wrap once per axis, not per corner.
  const int x0 = Wrap(ix, period), y0 = Wrap(iy, period);
  const int x1 = x0 + 1 == period ? 0 : x0 + 1, y1 = y0 + 1 == period ? 0 : y0 + 1;
  return glm::mix(glm::mix(Hash(x0, y0, seed), Hash(x1, y0, seed), sx),
                  glm::mix(Hash(x0, y1, seed), Hash(x1, y1, seed), sx), sy);
}

float Fractal(float x, float y, int period, std::uint32_t seed, int octaves) {
  float sum = 0.0f, weight = 0.0f, amp = 1.0f;
  for (int o = 0; o < octaves; ++o) {
    // Doubling the period keeps a whole number of cells in the tile, so every octave repeats at
    // the same edges.
    sum += amp * Noise(x, y, period << o, seed + std::uint32_t(o) * 101u);
    weight += amp;
    amp *= 0.5f;
  }
  return sum / weight;
}

std::shared_ptr<engine::Texture> Speckled(std::string name, const glm::vec4& dark, const glm::vec4& light,
                                          const glm::vec4& fleck, float fleckShare, std::uint32_t seed) {
  return Painted(std::move(name), 128, 128, [=](float u, float v) {
    const float n = Fractal(u, v, 4, seed);
    glm::vec4 c = glm::mix(dark, light, glm::smoothstep(0.3f, 0.7f, n));
    const float f = Noise(u, v, 64, seed + 7u);
    // A threshold on the noise, not an exact area: a share of 0.2 flecks spots above 0.8, and 0
    // flecks none.
    if (f > 1.0f - fleckShare) c = glm::mix(c, fleck, 0.8f);
    return c;
  });
}

float RoundedRect(glm::vec2 p, glm::vec2 half, float r) {
  const glm::vec2 q = glm::abs(p) - half + glm::vec2(r);
  const float d = glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
  // On the outline d is 0 and alpha 0.5; it reaches 1 at 0.0025 inside and 0 at 0.0025 outside.
  return glm::clamp(0.5f - d * 200.0f, 0.0f, 1.0f);
}

// The soft band lies inside the radius: r 0.36 with soft 0.04 is solid up to 0.32. A soft of 0
// would divide by zero.
float Disc(glm::vec2 p, float r, float soft) { return glm::clamp((r - glm::length(p)) / soft, 0.0f, 1.0f); }

glm::vec4 Over(const glm::vec4& base, const glm::vec4& top, float amount) {
  const float a = glm::clamp(top.a * amount, 0.0f, 1.0f);
  return {glm::mix(glm::vec3(base), glm::vec3(top), a), std::max(base.a, a)};
}

}  // namespace mt::content::paint
