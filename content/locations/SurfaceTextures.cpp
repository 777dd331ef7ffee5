/*
 * Paints the surfaces of a location from noise and a few style colours, mostly through a function
 * that returns the colour at a given u, v. The seeds come from the length of a name or kind, a
 * tree's index or the caller, so none depends on time or chance. The style's kind strings pick the
 * variants, and later layers are mixed over earlier ones.
 */
#include "content/locations/SurfaceTextures.h"

#include <cmath>

#include "content/common/Paint.h"

namespace mt::content {

using paint::Fractal;
using paint::Noise;

std::shared_ptr<engine::Texture> GroundTexture(const LocationStyle& s) {
  // Only the length of the name counts: two names of six letters both get 6 * 977 + 11 = 5873.
  const std::uint32_t seed = std::uint32_t(s.name.size()) * 977u + 11u;
  if (s.groundKind == "sand") {
    // Wind ripples across the sand.
    return paint::Painted("ground_" + s.name, 128, 128, [=](float u, float v) {
      const float ripple = 0.5f + 0.5f * std::sin((v * 12.0f + Fractal(u, v, 4, seed) * 2.0f) * 6.2832f);
      // In a trough, where ripple is 0, the noise drops out and the colour stays 0.35 of the way
      // from dark to light.
      return glm::mix(s.groundDark, s.groundLight, 0.35f + 0.65f * ripple * Fractal(u, v, 8, seed + 3u, 2));
    });
  }
  const float flecks = s.groundKind == "leaves" ? 0.22f : s.groundKind == "snow" ? 0.05f : 0.1f;
  return paint::Speckled("ground_" + s.name, s.groundDark, s.groundLight, s.groundFleck, flecks, seed);
}

std::shared_ptr<engine::Texture> RoadTexture(const LocationStyle& s) {
  // u runs across the road (0 left edge, 1 right edge), v along it: one texture length is 12 m.
  const bool wet = s.roadKind == "wet", night = s.roadKind == "night";
  const std::uint32_t seed = std::uint32_t(s.name.size()) * 131u + 5u;
  auto texture = paint::Painted("road_" + s.name, 128, 256, [=](float u, float v) {
    const float grain = Fractal(u, v, 8, seed, 3);
    glm::vec4 c = s.roadBase * (0.85f + 0.3f * grain);
    if (wet) {
      // Puddles: darker, smoother patches that catch the sky.
      const float puddle = glm::smoothstep(0.55f, 0.62f, Fractal(u * 0.5f, v * 0.5f, 4, seed + 9u));
      // Where puddle reaches 1 the grain is gone, since the mix then replaces c with one flat
      // colour.
      c = glm::mix(c, s.roadBase * 0.6f + glm::vec4(0.12f, 0.14f, 0.18f, 0.0f), puddle);
    }
    const bool edge = (u > 0.03f && u < 0.06f) || (u > 0.94f && u < 0.97f);
    // Two dashes fit in one texture length: v from 0 to 0.3 is painted and 0.3 to 0.5 is bare,
    // which over 12 m makes 3.6 m of line and 2.4 m of gap.
    const bool dash = std::abs(u - 0.5f) < 0.012f && std::fmod(v, 0.5f) < 0.3f;
    // The lines go on after the puddles, so water does not cover them.
    if (edge || dash) c = glm::mix(c, s.roadLines, night ? 1.0f : 0.9f);
    c.a = 1.0f;
    return c;
  });
  return texture;
}

std::shared_ptr<engine::Texture> MountainTexture(const glm::vec4& rock, const glm::vec4& cover, std::uint32_t seed) {
  return paint::Painted("mountain", 128, 128, [=](float u, float v) {
    const float strata = 0.5f + 0.5f * std::sin((v * 9.0f + Fractal(u, v, 4, seed) * 3.0f) * 6.2832f);
    const glm::vec4 stone = rock * (0.75f + 0.35f * strata);
    // Noise up to 0.45 leaves bare stone and from 0.6 gives the full cover, which still lets 15%
    // of the stone through.
    const float patch = glm::smoothstep(0.45f, 0.6f, Fractal(u, v, 4, seed + 17u));
    return glm::mix(stone, cover, patch * 0.85f);
  });
}

std::shared_ptr<engine::Texture> TreeTexture(const LeafStyle& leaves, int tree) {
  const std::uint32_t seed = 4099u * std::uint32_t(tree + 1) + std::uint32_t(leaves.kind.size());
  return paint::Painted("tree_" + leaves.kind + std::to_string(tree), 64, 64, [=](float u, float v) {
    const float clump = Fractal(u, v, 4, seed, 3);
    glm::vec4 c = leaves.colour * (0.65f + 0.6f * clump);
    if (leaves.kind == "snowy" && Noise(u, v, 8, seed + 1u) > 0.55f) c = glm::vec4(0.94f, 0.96f, 1.0f, 1.0f);
    if (leaves.kind == "autumn" && Noise(u, v, 16, seed + 2u) > 0.7f) c = glm::mix(c, glm::vec4(0.95f, 0.75f, 0.2f, 1), 0.7f);
    if (leaves.kind == "dry" && Noise(u, v, 16, seed + 3u) > 0.75f) c = glm::mix(c, glm::vec4(0.6f, 0.5f, 0.3f, 1), 0.6f);
    c.a = 1.0f;
    return c;
  });
}

std::shared_ptr<engine::Texture> SkyTexture(const LocationStyle& s) {
  auto t = paint::Painted("sky_" + s.name, 4, 64, [=](float, float v) {
    // v is 0 at the zenith and 1 at the horizon. The power holds the zenith colour longer: halfway
    // down, 0.5 to the power 1.6 is about 0.33, so a third of the horizon colour is mixed in.
    return glm::mix(s.skyZenith, s.skyHorizon, std::pow(v, 1.6f));
  });
  // With repeat on, filtering at the horizon edge could blend in the zenith colour from the
  // opposite edge.
  t->repeat = false;
  return t;
}

}  // namespace mt::content
