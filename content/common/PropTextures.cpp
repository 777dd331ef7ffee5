/*
 * Paints small textures from formulas over u and v, using the noise and shapes of the paint kit.
 * Each function passes a lambda to Painted, which runs it for every pixel after the function has
 * returned, so arguments are captured by value. Mud and decals carry their pattern in alpha over
 * one fixed colour, while the other textures put it in the colour itself. Where flags such as
 * repeat are needed, they are set on the texture before it is returned.
 */
#include "content/common/PropTextures.h"

#include <cmath>

#include "content/common/Paint.h"

namespace mt::content {

using paint::Fractal;
using paint::Noise;

std::shared_ptr<engine::Texture> TreadTexture() {
  return paint::Painted("tread", 64, 128, [](float u, float v) {
    // Chevrons: lugs slanting in from both edges towards the middle.
    const float slant = std::fmod(v * 8.0f + std::abs(u - 0.5f) * 2.0f, 1.0f);
    // The second test leaves a plain groove 0.12 wide down the middle. From there to either edge
    // the slant shifts by one whole row, and eight rows fill v, so the pattern meets itself at all
    // four edges.
    const bool lug = slant < 0.45f && std::abs(u - 0.5f) > 0.06f;
    const float shade = lug ? 0.2f : 0.08f;
    return glm::vec4(glm::vec3(shade + 0.04f * Noise(u, v, 16, 3u)), 1.0f);
  });
}

std::shared_ptr<engine::Texture> TireMudTexture() {
  auto t = paint::Painted("tire_mud", 64, 128, [](float u, float v) {
    const float n = Fractal(u, v, 4, 71u);
    // Only alpha varies: noise below 0.35 leaves the tyre bare, and above 0.55 the mud reaches its
    // full 0.9.
    return glm::vec4(0.32f, 0.22f, 0.12f, glm::smoothstep(0.35f, 0.55f, n) * 0.9f);
  });
  return t;
}

std::shared_ptr<engine::Texture> CarMudTexture() {
  auto t = paint::Painted("car_mud", 128, 128, [](float u, float v) {
    // Heavier low down, where the wheels throw it.
    const float n = Fractal(u, v, 4, 313u) + (v - 0.5f) * 0.6f;
    // The height term runs from -0.3 at the top to +0.3 at the bottom. So noise must pass 0.8 to
    // show any mud at the top edge, while 0.35 already gives the thickest at the bottom.
    return glm::vec4(0.34f, 0.24f, 0.13f, glm::smoothstep(0.5f, 0.65f, n) * 0.85f);
  });
  // The mud is heavier at the bottom than at the top, so a repeat would show a seam.
  t->repeat = false;
  return t;
}

std::shared_ptr<engine::Texture> DecalTexture(int kind, const glm::vec4& colour) {
  auto t = paint::Painted("decal" + std::to_string(kind), 128, 128, [=](float u, float v) {
    float a = 0.0f;
    switch (kind) {
      case 0: a = (std::abs(u - 0.42f) < 0.05f || std::abs(u - 0.58f) < 0.05f) ? 1.0f : 0.0f; break;
      case 1: {
        // Flames licking up from the bottom edge.
        const float tongue = 0.35f + 0.25f * std::sin(u * 31.0f) * std::sin(u * 7.0f + 1.0f);
        // Height is counted from the bottom edge, as v runs down from the top. The sines put the
        // flame tips between 0.1 and 0.6, and the noise adds up to 0.1 of ragged edge.
        a = (1.0f - v) < tongue + 0.1f * Noise(u, v, 8, 5u) ? 1.0f : 0.0f;
        break;
      }
      case 2: {
        const glm::vec2 p(u - 0.5f, v - 0.5f);
        const float ang = std::atan2(p.y, p.x);
        // The radius swings between 0.06 and 0.3 five times around the centre, which makes five
        // rounded points, the first towards +u.
        const float r = 0.18f + 0.12f * std::cos(5.0f * ang);
        a = glm::length(p) < r ? 1.0f : 0.0f;
        break;
      }
      // Kind 3 and any number without a case of its own land here: 8 x 8 squares, alternately
      // painted and clear.
      default: a = (int(u * 8.0f) + int(v * 8.0f)) % 2 == 0 ? 1.0f : 0.0f; break;
    }
    return glm::vec4(glm::vec3(colour), a);
  });
  t->repeat = false;
  return t;
}

std::shared_ptr<engine::Texture> CheckerTexture() {
  auto t = paint::Painted("checker", 64, 64, [](float u, float v) {
    // Eight squares a side is an even number, so colours still alternate where one copy of the
    // texture meets the next.
    const bool white = (int(u * 8.0f) + int(v * 8.0f)) % 2 == 0;
    return white ? glm::vec4(0.95f, 0.95f, 0.95f, 1) : glm::vec4(0.05f, 0.05f, 0.05f, 1);
  });
  t->smooth = false;
  return t;
}

std::shared_ptr<engine::Texture> WaterTexture() {
  return paint::Painted("water", 64, 64, [](float u, float v) {
    // The sine makes 3 whole cycles across u and 5 down v, and the noise bending it tiles as well,
    // so the ripples join up at the edges.
    const float ripple = 0.5f + 0.5f * std::sin((u * 3.0f + v * 5.0f + Fractal(u, v, 4, 21u) * 2.0f) * 6.2832f);
    return glm::vec4(0.18f + 0.1f * ripple, 0.32f + 0.12f * ripple, 0.42f + 0.15f * ripple, 0.75f);
  });
}

std::shared_ptr<engine::Texture> StartLightTexture(int lit) {
  // Three lamps side by side on a black panel: red, amber, green.
  const glm::vec4 on[3] = {{1.0f, 0.1f, 0.05f, 1}, {1.0f, 0.7f, 0.05f, 1}, {0.1f, 1.0f, 0.2f, 1}};
  auto t = paint::Painted("startlight" + std::to_string(lit), 96, 32, [=](float u, float v) {
    glm::vec4 c(0.05f, 0.05f, 0.06f, 1.0f);
    for (int i = 0; i < 3; ++i) {
      // Lamps add up to red and amber, but 3 shows green alone.
      const bool shines = lit == 3 ? i == 2 : i < lit;
      // An unlit lamp is its colour at 18 percent; the added 0.82 brings alpha back to 0.18 + 0.82
      // = 1, so it still covers the panel.
      const glm::vec4 lamp = shines ? on[i] : on[i] * 0.18f + glm::vec4(0, 0, 0, 0.82f);
      // The panel is three times as wide as high, so the factor 3 puts u in the units of v and
      // keeps the lamps round.
      c = paint::Over(c, lamp, paint::Disc({(u - (i + 0.5f) / 3.0f) * 3.0f, v - 0.5f}, 0.36f, 0.04f));
    }
    return c;
  });
  t->repeat = false;
  return t;
}

std::shared_ptr<engine::Texture> PropTexture(int grain) {
  const std::uint32_t seed = 601u + std::uint32_t(grain) * 37u;
  return paint::Painted("prop" + std::to_string(grain), 64, 64, [=](float u, float v) {
    const float n = Fractal(u, v, 4, seed, 3);
    switch (grain) {
      // Squeezing v to a tenth stretches the noise cells along v, which draws streaks instead of
      // spots.
      case 0: return glm::vec4(glm::vec3(0.7f + 0.15f * Noise(u, v * 0.1f, 32, seed)), 1.0f);
      case 1: {
        // Four windows across and two down, each 0.4 of its cell wide and high.
        const bool window = std::fmod(u * 4.0f, 1.0f) > 0.3f && std::fmod(u * 4.0f, 1.0f) < 0.7f &&
                            std::fmod(v * 2.0f, 1.0f) > 0.25f && std::fmod(v * 2.0f, 1.0f) < 0.65f;
        return window ? glm::vec4(0.25f, 0.35f, 0.45f, 1) : glm::vec4(glm::vec3(0.85f + 0.1f * n), 1);
      }
      // Each of the eight rows is 8 pixels high, and only its first pixel centre, at 0.0625, is
      // below 0.15: a dark line one pixel thick.
      case 2: return glm::vec4(glm::vec3(std::fmod(v * 8.0f, 1.0f) < 0.15f ? 0.55f : 0.8f + 0.15f * n), 1);
      case 3: return glm::vec4(glm::vec3(0.55f + 0.35f * n), 1);
      // The noise runs eight times faster across u than down v, so the grain lies along v.
      case 4: return glm::vec4(glm::vec3(0.8f, 0.65f, 0.5f) * (0.6f + 0.5f * Noise(u * 8.0f, v, 8, seed)), 1);
      default: return glm::vec4(glm::vec3(std::fmod(u * 6.0f, 1.0f) < 0.08f ? 0.5f : 0.85f + 0.1f * n), 1);
    }
  });
}

std::shared_ptr<engine::Texture> GlowTexture(const glm::vec4& colour) {
  return paint::Painted("glow", 32, 64, [=](float, float v) {
    // Four pairs of stripes down v, each 8 bright pixels and then 8 at 0.55. The alpha of the
    // colour is not used.
    const float band = std::fmod(v * 4.0f, 1.0f) < 0.5f ? 1.0f : 0.55f;
    return glm::vec4(glm::vec3(colour) * band, 1.0f);
  });
}

}  // namespace mt::content
