/*
 * Paints the interface's pictures in code instead of loading them from image files. A shape
 * routine such as Frame, Card, Icon or Avatar hands Make a function that gives the colour at a
 * point, and Make turns the painted texture into a named sprite. Colours are built up in layers
 * with Over, so a later layer covers earlier ones. The constructor runs this once and files the
 * sprites by name for Find, while avatars_ and loading_ share the same sprites by index.
 */
#include "content/common/UiSprites.h"

#include <cmath>
#include <functional>

#include "content/common/Paint.h"

namespace mt::content {
namespace {

using paint::Disc;
using paint::Over;
using paint::RoundedRect;

constexpr glm::vec4 kClear{0, 0, 0, 0};
constexpr glm::vec4 kWhite{1, 1, 1, 1};

// Both axes of the point given to shade run from -0.5 to 0.5 whatever w and h are, so sizes are
// fractions of the picture and a Disc is round only when w equals h.
std::shared_ptr<engine::Sprite> Make(const std::string& name, int w, int h,
                                     const std::function<glm::vec4(glm::vec2)>& shade) {
  // Shapes are drawn in a square-ish space centred on the middle, x right, y up.
  auto t = paint::Painted(name, w, h, [=](float u, float v) { return shade({u - 0.5f, 0.5f - v}); });
  t->repeat = false;
  auto s = engine::Sprite::Of(t);
  s->name = name;
  return s;
}

// The rim colour covers the whole rounded shape first, then a smaller inner rectangle takes the
// fill and leaves the rim as a border. The half sizes differ by 0.04 across and 0.08 up, which at
// 96 by 48 is 3.84 pixels both ways, so another picture size needs other insets.
std::shared_ptr<engine::Sprite> Frame(const std::string& name, const glm::vec4& fill, const glm::vec4& rim) {
  return Make(name, 96, 48, [=](glm::vec2 p) {
    const float outer = RoundedRect(p, {0.49f, 0.47f}, 0.2f), inner = RoundedRect(p, {0.45f, 0.39f}, 0.17f);
    glm::vec4 c = Over(kClear, rim, outer);
    // p.y + 0.5 runs from 0 at the bottom to 1 at the top, so the fill gains up to 0.08 in red,
    // green and blue while its alpha stays as given.
    return Over(c, fill * glm::vec4(1, 1, 1, 1) + glm::vec4(0.08f, 0.08f, 0.08f, 0) * (p.y + 0.5f), inner);
  });
}

/// A tall card with a thin rim, lit from above (mode, group and location cards).
std::shared_ptr<engine::Sprite> Card(const std::string& name, const glm::vec4& fill, const glm::vec4& rim) {
  return Make(name, 192, 256, [=](glm::vec2 p) {
    const float outer = RoundedRect(p, {0.49f, 0.49f}, 0.08f), inner = RoundedRect(p, {0.47f, 0.478f}, 0.065f);
    const glm::vec4 c = Over(kClear, rim, outer);
    return Over(c, fill + glm::vec4(0.06f, 0.06f, 0.07f, 0) * (p.y + 0.5f), inner);
  });
}

/// A white pictogram on a round dark button.
std::shared_ptr<engine::Sprite> Icon(const std::string& name, const std::function<float(glm::vec2)>& glyph) {
  return Make(name, 64, 64, [=](glm::vec2 p) {
    glm::vec4 c = Over(kClear, {0.08f, 0.1f, 0.14f, 0.8f}, Disc(p, 0.48f));
    return Over(c, kWhite, glyph(p));
  });
}

// The sign of an edge value tells which side of that edge p lies on; p is inside when the three
// agree. Accepting both signs lets callers list the corners in either direction, and a point on an
// edge counts as inside. For the camera's triangle, p = (0.2, 0) gives -0.0096, -0.0144 and
// -0.0096, so the result is 1.
float Triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  auto edge = [](glm::vec2 p, glm::vec2 a, glm::vec2 b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
  const float e0 = edge(p, a, b), e1 = edge(p, b, c), e2 = edge(p, c, a);
  return (e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0) ? 1.0f : 0.0f;
}

// The allowed radius varies with the angle: |cos(2.5 * ang)| peaks every 72 degrees, which makes
// five tips at r with hollows at 0.55 r between them, or 0.46 against 0.253 for r = 0.46. Where
// atan2 jumps by a full turn the cosine's argument moves by 5 pi, which leaves its absolute value
// unchanged, so no seam shows.
float Star(glm::vec2 p, float r) {
  const float ang = std::atan2(p.y, p.x) + 1.5708f;
  return glm::length(p) < r * (0.55f + 0.45f * std::pow(std::abs(std::cos(2.5f * ang)), 3.0f)) ? 1.0f : 0.0f;
}

// i must lie in 0..kAvatarCount - 1, since it indexes the helmet table unchecked. Raising
// kAvatarCount without adding rows would leave the new helmets value-initialised rather than
// coloured.
std::shared_ptr<engine::Sprite> Avatar(int i) {
  // A helmeted driver: helmet colour and visor stripe differ per picture.
  const glm::vec4 helmets[kAvatarCount] = {{0.85f, 0.15f, 0.1f, 1}, {0.1f, 0.35f, 0.85f, 1}, {0.95f, 0.75f, 0.1f, 1},
                                           {0.15f, 0.6f, 0.25f, 1},  {0.55f, 0.2f, 0.7f, 1},  {0.95f, 0.45f, 0.1f, 1},
                                           {0.2f, 0.2f, 0.22f, 1},   {0.9f, 0.9f, 0.92f, 1}};
  const glm::vec4 helmet = helmets[i];
  return Make("avatar" + std::to_string(i), 96, 96, [=](glm::vec2 p) {
    glm::vec4 c = Over(kClear, {0.12f, 0.14f, 0.2f, 1}, RoundedRect(p, {0.48f, 0.48f}, 0.12f));
    c = Over(c, {0.2f, 0.22f, 0.3f, 1}, Disc(p - glm::vec2(0, -0.42f), 0.34f));  // shoulders
    c = Over(c, helmet, Disc(p - glm::vec2(0, 0.04f), 0.3f));
    c = Over(c, {0.1f, 0.12f, 0.16f, 1}, RoundedRect(p - glm::vec2(0.06f, 0.04f), {0.2f, 0.07f}, 0.05f));  // visor
    // The stripe's centre moves 0.05 per picture, from -0.2 for i = 0 through 0 for i = 4 to 0.15
    // for i = 7. Multiplying by the helmet's disc below cuts it off at the helmet's outline.
    const float stripe = std::abs(p.x - 0.05f * float(i - 4)) < 0.03f && p.y > 0.1f ? 1.0f : 0.0f;
    return Over(c, kWhite, stripe * Disc(p - glm::vec2(0, 0.04f), 0.3f));
  });
}

std::shared_ptr<engine::Sprite> Loading(const std::string& name, const glm::vec4& sky, const glm::vec4& accent) {
  // A truck in silhouette on a hill under an evening sky.
  return Make(name, 320, 180, [=](glm::vec2 p) {
    glm::vec4 c = glm::mix(accent, sky, p.y + 0.5f);
    const float hill = p.y < -0.2f + 0.08f * std::sin(p.x * 6.0f) ? 1.0f : 0.0f;
    c = Over(c, {0.06f, 0.06f, 0.08f, 1}, hill);
    const glm::vec2 q = p - glm::vec2(0.05f, -0.08f);
    // The body, cab and wheels are joined with max, so overlaps stay at full coverage instead of
    // adding up, and one Over paints the whole silhouette in a single colour.
    float truck = RoundedRect(q - glm::vec2(0, 0.06f), {0.16f, 0.05f}, 0.02f);
    truck = std::max(truck, RoundedRect(q - glm::vec2(-0.02f, 0.13f), {0.07f, 0.04f}, 0.015f));
    for (float x : {-0.11f, 0.11f}) truck = std::max(truck, Disc(q - glm::vec2(x, -0.02f), 0.07f, 0.005f));
    return Over(c, {0.05f, 0.05f, 0.06f, 1}, truck);
  });
}

}  // namespace

UiSprites::UiSprites() {
  auto add = [this](std::shared_ptr<engine::Sprite> s) { byName_[s->name] = std::move(s); };
  add(Make("panel", 64, 64, [](glm::vec2 p) { return Over(kClear, {0.05f, 0.06f, 0.09f, 0.82f}, RoundedRect(p, {0.49f, 0.49f}, 0.12f)); }));
  add(Frame("button", {0.16f, 0.2f, 0.3f, 1}, {0.55f, 0.62f, 0.75f, 1}));
  add(Frame("buttonOn", {0.9f, 0.55f, 0.1f, 1}, {1.0f, 0.85f, 0.4f, 1}));
  add(Frame("buttonGo", {0.1f, 0.55f, 0.2f, 1}, {0.5f, 0.95f, 0.55f, 1}));
  add(Icon("pause", [](glm::vec2 p) { return RoundedRect(p - glm::vec2(-0.1f, 0), {0.05f, 0.2f}, 0.02f) + RoundedRect(p - glm::vec2(0.1f, 0), {0.05f, 0.2f}, 0.02f); }));
  add(Icon("reset", [](glm::vec2 p) {
    const float ring = Disc(p, 0.25f) - Disc(p, 0.17f);
    return std::max(0.0f, ring * (p.x < 0.0f || p.y < 0.0f ? 1.0f : 0.0f)) + Triangle(p, {0.02f, 0.3f}, {0.02f, 0.05f}, {0.22f, 0.18f});
  }));
  add(Icon("nitro", [](glm::vec2 p) { return Triangle(p, {-0.05f, 0.32f}, {-0.18f, -0.02f}, {0.02f, 0.02f}) + Triangle(p, {0.05f, -0.32f}, {0.18f, 0.02f}, {-0.02f, -0.02f}) + RoundedRect(p, {0.06f, 0.06f}, 0.02f); }));
  add(Icon("camera", [](glm::vec2 p) { return RoundedRect(p - glm::vec2(-0.04f, 0), {0.16f, 0.11f}, 0.03f) + Triangle(p, {0.12f, 0}, {0.26f, 0.12f}, {0.26f, -0.12f}); }));
  add(Icon("gas", [](glm::vec2 p) { return Triangle(p, {0, 0.3f}, {-0.22f, -0.1f}, {0.22f, -0.1f}) + RoundedRect(p - glm::vec2(0, -0.16f), {0.07f, 0.08f}, 0.02f); }));
  add(Icon("brake", [](glm::vec2 p) { return Triangle(p, {0, -0.3f}, {-0.22f, 0.1f}, {0.22f, 0.1f}) + RoundedRect(p - glm::vec2(0, 0.16f), {0.07f, 0.08f}, 0.02f); }));
  add(Icon("left", [](glm::vec2 p) { return Triangle(p, {-0.28f, 0}, {0.15f, 0.25f}, {0.15f, -0.25f}); }));
  add(Icon("right", [](glm::vec2 p) { return Triangle(p, {0.28f, 0}, {-0.15f, 0.25f}, {-0.15f, -0.25f}); }));
  add(Icon("wheel", [](glm::vec2 p) { return (Disc(p, 0.3f) - Disc(p, 0.22f)) + RoundedRect(p, {0.24f, 0.035f}, 0.01f) + RoundedRect(p - glm::vec2(0, -0.12f), {0.035f, 0.12f}, 0.01f); }));
  add(Icon("tilt", [](glm::vec2 p) {
    // Turns the point by 30 degrees (cosine 0.87, sine 0.5), which draws the outline leaning 30
    // degrees clockwise.
    const glm::vec2 q(0.87f * p.x - 0.5f * p.y, 0.5f * p.x + 0.87f * p.y);
    return RoundedRect(q, {0.12f, 0.24f}, 0.04f) - RoundedRect(q, {0.08f, 0.19f}, 0.03f);
  }));
  add(Icon("buttons", [](glm::vec2 p) { return Disc(p - glm::vec2(-0.14f, 0), 0.1f) + Disc(p - glm::vec2(0.14f, 0), 0.1f); }));
  // cos(8 * angle) splits the rim into eight teeth; inside radius 0.2 the gaps do not apply, so
  // they bite into the outer 0.06 alone.
  add(Icon("gear", [](glm::vec2 p) { return (Disc(p, 0.26f) - Disc(p, 0.1f)) * (std::cos(8.0f * std::atan2(p.y, p.x)) > -0.3f || glm::length(p) < 0.2f ? 1.0f : 0.0f); }));
  add(Icon("hand", [](glm::vec2 p) { return RoundedRect(p - glm::vec2(0, -0.08f), {0.14f, 0.14f}, 0.06f) + RoundedRect(p - glm::vec2(-0.03f, 0.14f), {0.04f, 0.14f}, 0.04f); }));
  add(Make("tick", 48, 48, [](glm::vec2 p) {
    const float a = RoundedRect(glm::vec2(0.7f * p.x + 0.7f * p.y + 0.12f, -0.7f * p.x + 0.7f * p.y + 0.06f), {0.06f, 0.14f}, 0.03f);
    const float b = RoundedRect(glm::vec2(0.7f * p.x - 0.7f * p.y + 0.02f, 0.7f * p.x + 0.7f * p.y + 0.1f), {0.06f, 0.28f}, 0.03f);
    return Over(kClear, {0.3f, 1.0f, 0.4f, 1}, std::max(a, b));
  }));
  add(Make("star", 64, 64, [](glm::vec2 p) { return Over(kClear, {1.0f, 0.82f, 0.15f, 1}, Star(p, 0.46f)); }));
  add(Make("flash", 8, 64, [](glm::vec2 p) { return glm::vec4(0.3f, 0.6f, 1.0f, 0.35f * (1.0f - 2.0f * std::abs(p.y))); }));
  add(Make("sliderBar", 128, 16, [](glm::vec2 p) { return Over(kClear, {0.6f, 0.7f, 0.85f, 1}, RoundedRect(p, {0.49f, 0.3f}, 0.2f)); }));
  // The menu and garage: locks, coins, the way back and out, cards and filled bars.
  add(Icon("lock", [](glm::vec2 p) { return RoundedRect(p - glm::vec2(0, -0.08f), {0.17f, 0.13f}, 0.03f) + (Disc(p - glm::vec2(0, 0.07f), 0.13f) - Disc(p - glm::vec2(0, 0.07f), 0.075f)) * (p.y > 0.02f ? 1.0f : 0.0f); }));
  add(Make("coin", 48, 48, [](glm::vec2 p) { return Over(Over(kClear, {0.75f, 0.5f, 0.05f, 1}, Disc(p, 0.46f)), {1.0f, 0.82f, 0.2f, 1}, Disc(p, 0.36f)); }));
  add(Icon("back", [](glm::vec2 p) { return Triangle(p, {-0.24f, 0}, {0.02f, 0.2f}, {0.02f, -0.2f}) + RoundedRect(p - glm::vec2(0.1f, 0), {0.12f, 0.06f}, 0.02f); }));
  // Rotating the point by 45 degrees turns an upright plus into a cross. Both bars cover the
  // middle, so min holds the sum there at 1.
  add(Icon("quit", [](glm::vec2 p) { const glm::vec2 a(0.7071f * (p.x + p.y), 0.7071f * (p.y - p.x)); return std::min(1.0f, RoundedRect(a, {0.24f, 0.05f}, 0.02f) + RoundedRect(a, {0.05f, 0.24f}, 0.02f)); }));
  add(Card("card", {0.07f, 0.09f, 0.14f, 0.94f}, {0.95f, 0.6f, 0.12f, 1}));
  add(Card("cardLocked", {0.05f, 0.05f, 0.07f, 0.94f}, {0.32f, 0.34f, 0.4f, 1}));
  add(Make("barFill", 128, 16, [](glm::vec2 p) { return Over(kClear, glm::mix(glm::vec4(0.95f, 0.45f, 0.05f, 1), glm::vec4(1.0f, 0.85f, 0.25f, 1), p.x + 0.5f), RoundedRect(p, {0.49f, 0.38f}, 0.25f)); }));
  add(Make("barBack", 128, 16, [](glm::vec2 p) { return Over(kClear, {0.12f, 0.13f, 0.17f, 0.9f}, RoundedRect(p, {0.49f, 0.38f}, 0.25f)); }));
  for (int i = 0; i < kAvatarCount; ++i) avatars_.push_back(Avatar(i));
  loading_ = {Loading("loadingRace", {0.95f, 0.55f, 0.2f, 1}, {0.35f, 0.15f, 0.3f, 1}),
              Loading("loadingCombat", {0.85f, 0.2f, 0.1f, 1}, {0.15f, 0.1f, 0.12f, 1})};
  // The map shares the pointers already in the vectors, so a picture found by name and by index is
  // the same object.
  for (const auto& s : avatars_) add(s);
  for (const auto& s : loading_) add(s);
}

std::shared_ptr<engine::Sprite> UiSprites::Find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

}  // namespace mt::content
