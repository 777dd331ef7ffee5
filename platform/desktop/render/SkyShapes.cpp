#include "platform/desktop/render/SkyShapes.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/scene/Texture.h"

namespace engine::desktop {
namespace {

float Smoothstep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

/// The unit direction `up` (a sine) above the horizon at `angle` round it, measured from +X
/// towards +Z.
glm::vec3 RoundTheHorizon(float angle, float up) {
  const float across = std::sqrt(std::max(0.0f, 1.0f - up * up));
  return {std::cos(angle) * across, up, std::sin(angle) * across};
}

/// Two triangles for the quad a-b-c-d (in order round it).
void Quad(std::vector<std::uint32_t>& indices, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  indices.insert(indices.end(), {a, b, c, a, c, d});
}

/// Angles from the sun (degrees) of the dome's rings: close together over the disc's edge and
/// the moon's tight glow, wider where the sky changes slowly.
std::vector<float> DomeRings() {
  std::vector<float> rings = {0.5f, 1.0f, 1.2f, 1.28f, 1.36f, 1.44f, 1.52f, 1.6f, 1.68f, 1.76f, 1.9f, 2.2f, 2.6f,
                              3.0f, 3.5f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f, 12.0f, 14.0f, 16.0f, 18.0f};
  for (float a = 20.0f; a < 180.0f; a += 4.0f) rings.push_back(a);
  return rings;
}

constexpr int kDomeSegments = 32;

SkyMesh<SkyVertex> Dome(const SkyLook& look, const SkyColours& colours) {
  const glm::vec3 sun = look.sunDirection;
  const glm::vec3 side = std::abs(sun.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  const glm::vec3 e1 = glm::normalize(glm::cross(sun, side)), e2 = glm::cross(sun, e1);
  SkyMesh<SkyVertex> mesh;
  const auto add = [&](const glm::vec3& d) { mesh.vertices.push_back({d, glm::vec4(colours(d), 1.0f)}); };
  add(sun);
  const std::vector<float> rings = DomeRings();
  for (float degrees : rings) {
    const float theta = glm::radians(degrees);
    for (int s = 0; s < kDomeSegments; ++s) {
      const float phi = glm::two_pi<float>() * float(s) / float(kDomeSegments);
      add(std::cos(theta) * sun + std::sin(theta) * (std::cos(phi) * e1 + std::sin(phi) * e2));
    }
  }
  add(-sun);
  const auto at = [](std::size_t ring, int s) {
    return std::uint32_t(1 + ring * kDomeSegments + std::size_t((s + kDomeSegments) % kDomeSegments));
  };
  const auto last = std::uint32_t(mesh.vertices.size() - 1);
  for (int s = 0; s < kDomeSegments; ++s) {
    mesh.indices.insert(mesh.indices.end(), {0u, at(0, s), at(0, s + 1)});
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) Quad(mesh.indices, at(r, s), at(r + 1, s), at(r + 1, s + 1), at(r, s + 1));
    mesh.indices.insert(mesh.indices.end(), {at(rings.size() - 1, s), last, at(rings.size() - 1, s + 1)});
  }
  return mesh;
}

float Unit(std::uint32_t x) { return float(SkyHash(x) & 0xFFFFFFu) / float(0xFFFFFF); }

constexpr int kStars = 320;
constexpr float kStarHalfSize = 0.0017f;  // radians: two or three pixels on a 1280-wide view

SkyMesh<SkyVertex> Stars(const SkyLook& look, const SkyColours& colours) {
  SkyMesh<SkyVertex> mesh;
  if (!look.night) return mesh;
  const float clear = (1.0f - look.cloud.a) * (1.0f - colours.overcast());
  for (int i = 0; i < kStars; ++i) {
    // Uniform in height is uniform over the dome's area.
    const float up = 0.02f + 0.98f * Unit(std::uint32_t(2 * i + 1));
    const glm::vec3 d = RoundTheHorizon(glm::two_pi<float>() * Unit(std::uint32_t(2 * i + 2) * 7919u), up);
    const float light = 0.85f * clear * Smoothstep(0.02f, 0.2f, up);
    if (light < 1.0f / 255.0f) continue;
    const glm::vec4 colour(colours(d) + glm::vec3(light), 1.0f);
    const glm::vec3 t1 = glm::normalize(glm::cross(d, glm::vec3(0, 1, 0))) * kStarHalfSize;
    const glm::vec3 t2 = glm::normalize(glm::cross(t1, d)) * kStarHalfSize;
    const auto first = std::uint32_t(mesh.vertices.size());
    for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
      mesh.vertices.push_back({d + corner.x * t1 + corner.y * t2, colour});
    Quad(mesh.indices, first, first + 1, first + 2, first + 3);
  }
  return mesh;
}

/// Heights (degrees) of the rows of cloud cells: narrow near the horizon, where the plane
/// stretches fastest.
constexpr float kCloudRows[] = {0, 2, 4, 6, 9, 12.5f, 17, 25, 35, 50, 70, 90};
constexpr int kCloudSegments = 48;

glm::vec3 CloudDirection(int row, int segment) {
  return RoundTheHorizon(glm::two_pi<float>() * float(segment) / float(kCloudSegments),
                         std::sin(glm::radians(kCloudRows[row])));
}

/// Whether any texel under the part of the plane between the four corners holds cloud, with
/// a margin for the texture's filtering and the cell's curved edges.
bool HoldsCloud(const CloudField& field, const glm::vec2 (&corners)[4], float threshold) {
  glm::vec2 low(corners[0]), high(corners[0]);
  for (const glm::vec2& c : corners) low = glm::min(low, c), high = glm::max(high, c);
  const float size = float(field.size);
  const glm::ivec2 from = glm::ivec2(glm::floor(low * size)) - 2, to = glm::ivec2(glm::ceil(high * size)) + 2;
  for (int y = from.y; y <= to.y; ++y)
    for (int x = from.x; x <= to.x; ++x)
      if (field.Texel(x, y) > threshold) return true;
  return false;
}

SkyMesh<CloudVertex> Clouds(const SkyLook& look, const CloudField& field) {
  SkyMesh<CloudVertex> mesh;
  const float cover = look.cloud.a;
  if (cover <= 0.0f || field.size == 0) return mesh;
  const auto vertex = [&](const glm::vec3& d) {
    const float toSun = std::max(glm::dot(d, look.sunDirection), 0.0f);
    return CloudVertex{d / (d.y + 0.1f), CloudPlaneAt(d), Smoothstep(0.0f, 0.1f, d.y), 0.25f * std::pow(toSun, 6.0f)};
  };
  constexpr int kRows = int(std::size(kCloudRows)) - 1;
  for (int r = 0; r < kRows; ++r)
    for (int s = 0; s < kCloudSegments; ++s) {
      const glm::vec3 d[4] = {CloudDirection(r, s), CloudDirection(r, s + 1), CloudDirection(r + 1, s + 1),
                              CloudDirection(r + 1, s)};
      const glm::vec2 corners[4] = {CloudPlaneAt(d[0]), CloudPlaneAt(d[1]), CloudPlaneAt(d[2]), CloudPlaneAt(d[3])};
      if (!HoldsCloud(field, corners, 1.0f - cover)) continue;
      const auto first = std::uint32_t(mesh.vertices.size());
      for (const glm::vec3& corner : d) mesh.vertices.push_back(vertex(corner));
      Quad(mesh.indices, first, first + 1, first + 2, first + 3);
    }
  return mesh;
}

/// One range of hills: a column of vertices at each sample round the horizon, at the heights
/// `levels` gives for it (top first) in the colours `shades` gives, joined to the next column.
template <typename Levels, typename Shades>
void Range(SkyMesh<SkyVertex>& mesh, std::size_t samples, int count, Levels levels, Shades shades) {
  const auto first = std::uint32_t(mesh.vertices.size());
  for (std::size_t i = 0; i < samples; ++i) {
    // The sample sits at the middle of its texel of the skyline, starting due -X.
    const float angle = glm::two_pi<float>() * (float(i) + 0.5f) / float(samples) - glm::pi<float>();
    for (int l = 0; l < count; ++l)
      mesh.vertices.push_back({RoundTheHorizon(angle, levels(i, l)), glm::vec4(shades(l), 1.0f)});
  }
  const auto at = [&](std::size_t i, int l) { return first + std::uint32_t((i % samples) * std::size_t(count) + std::size_t(l)); };
  for (std::size_t i = 0; i < samples; ++i)
    for (int l = 0; l + 1 < count; ++l) Quad(mesh.indices, at(i, l), at(i + 1, l), at(i + 1, l + 1), at(i, l + 1));
}

/// Round the bottom of both ranges, where they are one colour: a coarse cone down to the nadir.
void Skirt(SkyMesh<SkyVertex>& mesh, float up, const glm::vec3& colour) {
  constexpr int kSegments = 32;
  const auto first = std::uint32_t(mesh.vertices.size());
  for (int s = 0; s < kSegments; ++s)
    mesh.vertices.push_back({RoundTheHorizon(glm::two_pi<float>() * float(s) / float(kSegments), up), glm::vec4(colour, 1)});
  mesh.vertices.push_back({glm::vec3(0, -1, 0), glm::vec4(colour, 1)});
  const auto nadir = std::uint32_t(mesh.vertices.size() - 1);
  for (int s = 0; s < kSegments; ++s)
    mesh.indices.insert(mesh.indices.end(), {first + std::uint32_t(s), first + std::uint32_t((s + 1) % kSegments), nadir});
}

SkyMesh<SkyVertex> Hills(const SkyLook& look, const HillProfile& profile) {
  SkyMesh<SkyVertex> mesh;
  const float height = look.hill.a;
  const std::size_t samples = std::min(profile.near.size(), profile.far.size());
  if (height <= 0.0f || samples == 0) return mesh;
  const auto farTop = [&](std::size_t i) { return height * (0.35f + 0.65f * profile.far[i]); };
  const auto nearTop = [&](std::size_t i) { return height * 0.55f * (0.25f + 0.75f * profile.near[i]); };
  // Below `base` the near range hides everything, so both ranges stop there and the skirt,
  // reaching a little higher so no crack shows, fills the rest.
  float base = nearTop(0);
  for (std::size_t i = 0; i < samples; ++i) base = std::min(base, nearTop(i) - 0.01f);
  const glm::vec3 colour(look.hill);
  // The far range: pale with distance, its peaks capped with snow or light.
  const glm::vec3 farBase = glm::mix(colour, look.horizon, 0.6f);
  const glm::vec3 cap = glm::mix(farBase, glm::mix(glm::vec3(0.95f), look.horizon, 0.35f), look.jagged);
  if (look.jagged > 0.0f) {
    const float drop[] = {0.0f, 0.005f, 0.025f};
    Range(mesh, samples, 4, [&](std::size_t i, int l) { return l < 3 ? std::max(farTop(i) - drop[l], base) : base; },
          [&](int l) { return l < 2 ? cap : farBase; });
  } else {
    Range(mesh, samples, 2, [&](std::size_t i, int l) { return l == 0 ? farTop(i) : base; },
          [&](int) { return farBase; });
  }
  // The near range: darker, its tops catching a little light.
  const glm::vec3 nearBase = glm::mix(colour, look.horizon, 0.3f);
  const glm::vec3 nearLit = glm::mix(nearBase, look.horizon, 0.2f);
  Range(mesh, samples, 3, [&](std::size_t i, int l) { return l == 0 ? nearTop(i) : l == 1 ? nearTop(i) - 0.01f : base; },
        [&](int l) { return l == 0 ? nearLit : nearBase; });
  Skirt(mesh, base + 0.003f, nearBase);
  return mesh;
}

}  // namespace

SkyColours::SkyColours(const SkyLook& look) : look_(look) {
  const float cover = look.cloud.a;
  overcast_ = cover * cover * 0.5f;
  if (!look.gradient || look.gradient->width <= 0 || look.gradient->height <= 0) return;
  const std::vector<std::uint8_t>& px = look.gradient->rgba();
  const auto width = std::size_t(look.gradient->width), height = std::size_t(look.gradient->height);
  if (px.size() < width * height * 4) return;  // a broken texture: the plain gradient then
  for (std::size_t y = 0; y < height; ++y) {
    const std::uint8_t* p = &px[(y * width + width / 2) * 4];
    rows_.push_back(glm::vec3(p[0], p[1], p[2]) / 255.0f);
  }
}

glm::vec3 SkyColours::overcastColour() const { return glm::vec3(look_.cloud) * 0.9f; }

glm::vec3 SkyColours::Gradient(float up) const {
  if (up < 0.0f) return glm::mix(look_.horizon, look_.ground, std::clamp(-up * 4.0f, 0.0f, 1.0f));
  if (rows_.empty()) return glm::mix(look_.horizon, look_.zenith, std::sqrt(up));
  // Between the rows' middles, held at the first and last.
  const float at = std::clamp((1.0f - up) * float(rows_.size()) - 0.5f, 0.0f, float(rows_.size() - 1));
  const auto row = std::size_t(at);
  const std::size_t next = std::min(row + 1, rows_.size() - 1);
  return glm::mix(rows_[row], rows_[next], at - float(row));
}

glm::vec3 SkyColours::Heavens(const glm::vec3& d, glm::vec3 colour) const {
  const float cover = look_.cloud.a;
  const float toSun = std::max(glm::dot(d, look_.sunDirection), 0.0f);
  const bool night = look_.night;
  const glm::vec3 disc = night ? glm::vec3(0.92f, 0.94f, 1.0f) : glm::vec3(1.0f, 0.97f, 0.88f);
  const float size = night ? 0.99965f : 0.99975f;
  const float glow = std::pow(toSun, night ? 200.0f : 14.0f) * (night ? 0.25f : 0.45f);
  colour += look_.sunColor * glow * (1.0f - 0.8f * cover);
  colour = glm::mix(colour, disc * 1.2f, Smoothstep(size - 0.00012f, size, toSun) * (1.0f - 0.9f * cover));
  return glm::mix(colour, overcastColour(), overcast_);
}

glm::vec3 SkyColours::operator()(const glm::vec3& direction) const {
  const glm::vec3 colour = Gradient(direction.y);
  return direction.y > 0.0f ? Heavens(direction, colour) : colour;
}

glm::vec2 CloudPlaneAt(const glm::vec3& d) { return glm::vec2(d.x, d.z) / (d.y + 0.1f) * 0.22f; }

float CloudOpacity(float density, float cover) { return Smoothstep(1.0f - cover, 1.0f - cover + 0.3f, density) * 0.92f; }

SkyMeshes BuildSky(const SkyLook& look, const CloudField& clouds, const HillProfile& hills) {
  const SkyColours colours(look);
  return {Dome(look, colours), Stars(look, colours), Clouds(look, clouds), Hills(look, hills),
          glm::vec4(colours.overcastColour(), colours.overcast())};
}

}  // namespace engine::desktop
