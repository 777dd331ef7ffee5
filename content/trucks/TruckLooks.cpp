/*
 * Builds two texture lists, each once on first call, and returns the same list by reference from
 * then on. Treads are painted per texel from a lug pattern, grain and an edge stripe. List
 * positions matter: TruckMaterials takes the first tyre as the default and finds a sticker at its
 * decal number plus one.
 */
#include "content/trucks/TruckLooks.h"

#include <cmath>
#include <string>

#include "content/common/Paint.h"
#include "content/common/PropTextures.h"

namespace mt::content {
namespace {

using paint::Noise;

/// A tread of lugs: `pattern` 0 blocks, 1 bars, 2 zig-zag, 3 knobs, 4 paddles; the sidewall
/// stripe in `stripe` (alpha 0: none).
std::shared_ptr<engine::Texture> Tread(int pattern, glm::vec4 stripe) {
  return paint::Painted("tread" + std::to_string(pattern), 64, 128, [=](float u, float v) {
    const float across = std::abs(u - 0.5f);
    bool lug = false;
    // Whole-number factors on v make the lugs at v = 1 meet those at v = 0.
    switch (pattern) {
      // The left half runs half a period ahead: at v = 0.03 it gives 0.8, a gap, and the right
      // 0.3, a lug.
      case 0: lug = std::fmod(v * 10.0f + (u < 0.5f ? 0.5f : 0.0f), 1.0f) < 0.55f && across > 0.04f; break;
      case 1: lug = std::fmod(v * 12.0f, 1.0f) < 0.45f; break;
      case 2: lug = std::fmod(v * 8.0f + std::abs(std::fmod(u * 4.0f, 1.0f) - 0.5f), 1.0f) < 0.5f; break;
      // Five by ten cells on 64 by 128 texels are 12.8 texels square, so the knobs come out round.
      case 3: lug = glm::length(glm::vec2(std::fmod(u * 5.0f, 1.0f), std::fmod(v * 10.0f, 1.0f)) - 0.5f) < 0.3f; break;
      default: lug = std::fmod(v * 6.0f, 1.0f) < 0.3f && across < 0.42f; break;
    }
    const float shade = (lug ? 0.22f : 0.07f) + 0.04f * Noise(u, v, 16, 7u + unsigned(pattern));
    glm::vec4 c(glm::vec3(shade), 1.0f);
    // Only the outer 6% at each edge takes the stripe.
    if (across > 0.44f) c = paint::Over(c, stripe, stripe.a);
    return c;
  });
}

}  // namespace

const std::vector<std::shared_ptr<engine::Texture>>& TyreTextures() {
  static const std::vector<std::shared_ptr<engine::Texture>> textures = [] {
    std::vector<std::shared_ptr<engine::Texture>> t{TreadTexture()};
    t.push_back(Tread(0, glm::vec4(0)));
    t.push_back(Tread(1, glm::vec4(0.95f, 0.75f, 0.1f, 1)));
    t.push_back(Tread(2, glm::vec4(0.9f, 0.15f, 0.1f, 1)));
    t.push_back(Tread(3, glm::vec4(0.2f, 0.6f, 1.0f, 1)));
    t.push_back(Tread(4, glm::vec4(0.95f, 0.95f, 0.95f, 1)));
    return t;
  }();
  return textures;
}

const std::vector<std::shared_ptr<engine::Texture>>& TruckStickers() {
  static const std::vector<std::shared_ptr<engine::Texture>> stickers = [] {
    auto plain = paint::Painted("sticker_plain", 4, 4, [](float, float) { return glm::vec4(0.0f); });
    // Plain must stay first: decal -1 maps to index 0, decal 2 to index 3.
    std::vector<std::shared_ptr<engine::Texture>> s{plain};
    for (int kind = 0; kind < 4; ++kind) s.push_back(DecalTexture(kind, glm::vec4(1.0f)));
    return s;
  }();
  return stickers;
}

}  // namespace mt::content
