/*
 * Paints one small picture per location by evaluating a colour function at each point of a
 * texture. The sky, the far ridge, the near land, the truck and the weather are laid over each
 * other in that order, so a later layer hides an earlier one. A table of looks supplies the
 * colours and the weather, and its order decides which location a picture belongs to.
 */
#include "content/menu/LocationPictures.h"

#include <cmath>
#include <string>

#include "content/common/Paint.h"

namespace mt::content {
namespace {

struct Look {
  glm::vec4 zenith, horizon, land, far;
  enum Weather { Clear, Snow, Rain, Stars } weather;
};

// Rows are in location order, because a row's index becomes the picture's index. Inserting a row
// in the middle would shift the pictures after it.
constexpr Look kLooks[] = {
    {{0.35f, 0.6f, 0.95f, 1}, {0.8f, 0.9f, 1.0f, 1}, {0.3f, 0.55f, 0.25f, 1}, {0.45f, 0.6f, 0.5f, 1}, Look::Clear},
    {{0.55f, 0.65f, 0.8f, 1}, {0.9f, 0.93f, 0.97f, 1}, {0.92f, 0.95f, 1.0f, 1}, {0.7f, 0.75f, 0.85f, 1}, Look::Snow},
    {{0.4f, 0.65f, 0.95f, 1}, {1.0f, 0.9f, 0.7f, 1}, {0.86f, 0.68f, 0.4f, 1}, {0.8f, 0.55f, 0.35f, 1}, Look::Clear},
    {{0.55f, 0.55f, 0.75f, 1}, {1.0f, 0.75f, 0.45f, 1}, {0.75f, 0.38f, 0.12f, 1}, {0.6f, 0.3f, 0.15f, 1}, Look::Clear},
    {{0.3f, 0.34f, 0.4f, 1}, {0.55f, 0.6f, 0.65f, 1}, {0.25f, 0.35f, 0.3f, 1}, {0.35f, 0.4f, 0.42f, 1}, Look::Rain},
    {{0.02f, 0.03f, 0.1f, 1}, {0.1f, 0.12f, 0.3f, 1}, {0.06f, 0.08f, 0.12f, 1}, {0.1f, 0.12f, 0.2f, 1}, Look::Stars},
};

/// The truck standing on the near hill, as a dark shape.
float Truck(glm::vec2 p) {
  // The shape is drawn around this point. Since v grows downwards, the cab at -0.05 is above the
  // body and the wheels at 0.04 are below it.
  const glm::vec2 q = p - glm::vec2(0.62f, 0.66f);
  float a = paint::RoundedRect(q, {0.09f, 0.03f}, 0.01f);
  a = std::max(a, paint::RoundedRect(q - glm::vec2(-0.01f, -0.05f), {0.04f, 0.025f}, 0.01f));
  for (float x : {-0.06f, 0.06f}) a = std::max(a, paint::Disc(q - glm::vec2(x, 0.04f), 0.04f, 0.004f));
  return a;
}

glm::vec4 Shade(const Look& l, float u, float v) {
  // The sky runs from zenith at v = 0 to horizon at v = 0.6, and the clamp holds the horizon
  // colour below that.
  glm::vec4 c = glm::mix(l.zenith, l.horizon, std::min(1.0f, v / 0.6f));
  // The ridge line swings between v 0.44 and 0.56. It is tested before the land, which overwrites
  // it further down.
  if (v > 0.5f + 0.06f * std::sin(u * 9.0f + 1.0f)) c = l.far;
  if (v > 0.68f + 0.05f * std::sin(u * 5.0f) + 0.02f * paint::Noise(u, v, 8, 3u)) c = l.land;
  c = paint::Over(c, {0.05f, 0.05f, 0.06f, 1}, Truck({u, v}));
  const float n = paint::Noise(u * 3.0f, v * 3.0f, 24, 11u);
  switch (l.weather) {
    case Look::Snow: c = paint::Over(c, glm::vec4(1.0f), n > 0.82f ? 0.9f : 0.0f); break;
    // Adding v to u slants the streaks; one row of the picture crosses 40 periods, and the first 6
    // percent of each is tinted.
    case Look::Rain: c = paint::Over(c, {0.8f, 0.85f, 0.95f, 1}, std::fmod(u * 40.0f + v * 12.0f, 1.0f) < 0.06f ? 0.35f : 0.0f); break;
    case Look::Stars: c = paint::Over(c, glm::vec4(1.0f), v < 0.5f && n > 0.86f ? 0.8f : 0.0f); break;
    case Look::Clear: break;
  }
  return c;
}

}  // namespace

std::vector<std::shared_ptr<engine::Sprite>> LocationPictures() {
  std::vector<std::shared_ptr<engine::Sprite>> pictures;
  int env = 0;
  for (const Look& look : kLooks) {
    auto texture = paint::Painted("location" + std::to_string(env++), 192, 72,
                                  [look](float u, float v) { return Shade(look, u, v); });
    // Without repeat, filtering at an edge does not pull in colours from the opposite side.
    texture->repeat = false;
    pictures.push_back(engine::Sprite::Of(texture));
  }
  return pictures;
}

}  // namespace mt::content
