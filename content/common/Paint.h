#pragma once
// A small painting kit for generated textures: deterministic value noise, fills and shapes.
#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/scene/Texture.h"

namespace mt::content::paint {

/// Smooth value noise in [0, 1] that tiles with period `period` cells.
float Noise(float x, float y, int period, std::uint32_t seed);
/// A few octaves of Noise, in [0, 1].
float Fractal(float x, float y, int period, std::uint32_t seed, int octaves = 4);

/// A texture whose every pixel is `shade(u, v)` (u, v in [0, 1), v from the top), painted when
/// first drawn. `shade` is kept until then, so it must hold its inputs by value.
template <class Shade>
std::shared_ptr<engine::Texture> Painted(std::string name, int w, int h, Shade shade) {
  return engine::Texture::Lazy(std::move(name), w, h, [w, h, shade](engine::Texture& t) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) t.SetPixel(x, y, glm::clamp(shade((x + 0.5f) / w, (y + 0.5f) / h), 0.0f, 1.0f));
  });
}

/// Ground cover: two colours mixed by fractal noise, with lighter flecks.
std::shared_ptr<engine::Texture> Speckled(std::string name, const glm::vec4& dark, const glm::vec4& light,
                                          const glm::vec4& fleck, float fleckShare, std::uint32_t seed);

/// Alpha of a rounded rectangle of half size `half` and corner radius `r` at point p (centred).
float RoundedRect(glm::vec2 p, glm::vec2 half, float r);
/// Alpha of a disc of radius r at point p (centred), softened over `soft`.
float Disc(glm::vec2 p, float r, float soft = 0.01f);
/// Lays `top` over `base` by its alpha times `amount`.
glm::vec4 Over(const glm::vec4& base, const glm::vec4& top, float amount);

}  // namespace mt::content::paint
