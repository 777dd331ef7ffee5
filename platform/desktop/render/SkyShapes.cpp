#include "platform/desktop/render/SkyShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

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

/// Sorts the triangles of `mesh` from `from` on into chunks, `direction` giving a vertex's.
template <typename Vertex, typename Direction>
void Chunk(SkyMesh<Vertex>& mesh, std::size_t from, Direction direction) {
  std::vector<glm::vec3> directions;
  directions.reserve(mesh.vertices.size());
  for (const Vertex& v : mesh.vertices) directions.push_back(glm::normalize(direction(v)));
  SortIntoChunks(mesh.indices, from, directions, mesh.chunks);
}

const auto kSkyDirection = [](const SkyVertex& v) { return v.direction; };

/// Angles from the sun (degrees) of the dome's rings: close together over the disc's edge and
/// the moon's tight glow, wider where the sky changes slowly.
std::vector<float> DomeRings() {
  std::vector<float> rings = {0.5f, 1.0f, 1.2f, 1.28f, 1.36f, 1.44f, 1.52f, 1.6f, 1.68f, 1.76f, 1.9f, 2.2f, 2.6f,
                              3.0f, 3.5f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f, 12.0f, 14.0f, 16.0f, 18.0f};
  for (float a = 20.0f; a < 180.0f; a += 4.0f) rings.push_back(a);
  return rings;
}

constexpr int kDomeSegments = 32;

/// The dome, all but the triangles lying wholly below the height `floor` (a sine), which the
/// hills cover.
SkyMesh<SkyVertex> Dome(const SkyLook& look, const SkyColours& colours, float floor) {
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
  const auto triangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto low = [&](std::uint32_t i) { return mesh.vertices[i].direction.y < floor; };
    if (!low(a) || !low(b) || !low(c)) mesh.indices.insert(mesh.indices.end(), {a, b, c});
  };
  for (int s = 0; s < kDomeSegments; ++s) {
    triangle(0u, at(0, s), at(0, s + 1));
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
      triangle(at(r, s), at(r + 1, s), at(r + 1, s + 1));
      triangle(at(r, s), at(r + 1, s + 1), at(r, s + 1));
    }
    triangle(at(rings.size() - 1, s), last, at(rings.size() - 1, s + 1));
  }
  Chunk(mesh, 0, kSkyDirection);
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
  Chunk(mesh, 0, kSkyDirection);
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

constexpr float kCloudScale = 0.22f;  // tiles of the cloud texture across the plane per unit

/// The widest a pixel of any view the game opens is likely to be (radians): the texture's
/// filtering reaches further round a wide pixel, so culling allows for one this wide.
constexpr float kWidestPixel = 0.003f;

/// A patch of the cloud plane, its corners (in order round it) at `CloudVertex::position`,
/// where the plane coordinate is linear in the position.
using CloudPatch = std::array<glm::vec3, 4>;

glm::vec2 PlaneOf(const glm::vec3& position) { return glm::vec2(position.x, position.z) * kCloudScale; }

/// Whether any texel the GPU may read for a patch holds cloud: those under it, and round it as
/// far as bilinear filtering of the coarsest mip level its lowest pixels use can reach.
bool HoldsCloud(const CloudField& field, const CloudPatch& patch, float threshold) {
  glm::vec2 low(PlaneOf(patch[0])), high(low);
  float lowest = 1.0f;
  for (const glm::vec3& p : patch) {
    low = glm::min(low, PlaneOf(p)), high = glm::max(high, PlaneOf(p));
    lowest = std::min(lowest, glm::normalize(p).y);
  }
  const float size = float(field.size), up = std::max(lowest, 0.0f);
  // Texels per pixel up the plane, where it stretches fastest.
  const float stretch = size * kCloudScale * (1.0f + 0.1f * up) / ((up + 0.1f) * (up + 0.1f)) * kWidestPixel;
  const int margin = 2 + int(std::ceil(3.0f * stretch));
  const glm::ivec2 from = glm::ivec2(glm::floor(low * size)) - margin;
  // The texture tiles: one whole tile is every texel there is.
  const glm::ivec2 to = glm::min(glm::ivec2(glm::ceil(high * size)) + margin, from + field.size - 1);
  for (int y = from.y; y <= to.y; ++y)
    for (int x = from.x; x <= to.x; ++x)
      if (field.Texel(x, y) > threshold) return true;
  return false;
}

/// The four quarters of a patch, split half way along each side.
std::array<CloudPatch, 4> Quarters(const CloudPatch& p) {
  const auto at = [&](float u, float v) { return glm::mix(glm::mix(p[0], p[1], u), glm::mix(p[3], p[2], u), v); };
  std::array<CloudPatch, 4> quarters;
  for (int q = 0; q < 4; ++q) {
    const float u = 0.5f * float(q % 2), v = 0.5f * float(q / 2);
    quarters[std::size_t(q)] = {at(u, v), at(u + 0.5f, v), at(u + 0.5f, v + 0.5f), at(u, v + 0.5f)};
  }
  return quarters;
}

enum class Kept { none, whole, parts };

/// Keeps the parts of a patch that hold cloud, split `depth` times at most; a patch kept whole
/// is left to the caller, so four quarters all kept are drawn as their patch.
Kept KeepCloudy(const CloudField& field, const CloudPatch& patch, float threshold, int depth, std::vector<CloudPatch>& kept) {
  if (!HoldsCloud(field, patch, threshold)) return Kept::none;
  if (depth == 0) return Kept::whole;
  std::vector<CloudPatch> parts;
  int whole = 0;
  for (const CloudPatch& quarter : Quarters(patch)) {
    if (KeepCloudy(field, quarter, threshold, depth - 1, parts) != Kept::whole) continue;
    parts.push_back(quarter);
    ++whole;
  }
  if (whole == 4) return Kept::whole;
  kept.insert(kept.end(), parts.begin(), parts.end());
  return Kept::parts;
}

/// How many times a cell of the cloud plane is halved at most, to leave out clear sky.
constexpr int kCloudSplits = 2;

SkyMesh<CloudVertex> Clouds(const SkyLook& look, const CloudField& field) {
  SkyMesh<CloudVertex> mesh;
  const float cover = look.cloud.a;
  if (cover <= 0.0f || field.size == 0) return mesh;
  const auto vertex = [&](const glm::vec3& position) {
    const glm::vec3 d = glm::normalize(position);
    const float toSun = std::max(glm::dot(d, look.sunDirection), 0.0f);
    return CloudVertex{position, PlaneOf(position), Smoothstep(0.0f, 0.1f, d.y), 0.25f * std::pow(toSun, 6.0f)};
  };
  const auto onPlane = [](const glm::vec3& d) { return d / (d.y + 0.1f); };
  std::vector<CloudPatch> kept;
  constexpr int kRows = int(std::size(kCloudRows)) - 1;
  for (int r = 0; r < kRows; ++r)
    for (int s = 0; s < kCloudSegments; ++s) {
      const CloudPatch cell = {onPlane(CloudDirection(r, s)), onPlane(CloudDirection(r, s + 1)),
                               onPlane(CloudDirection(r + 1, s + 1)), onPlane(CloudDirection(r + 1, s))};
      if (KeepCloudy(field, cell, 1.0f - cover, kCloudSplits, kept) == Kept::whole) kept.push_back(cell);
    }
  for (const CloudPatch& patch : kept) {
    const auto first = std::uint32_t(mesh.vertices.size());
    for (const glm::vec3& corner : patch) mesh.vertices.push_back(vertex(corner));
    Quad(mesh.indices, first, first + 1, first + 2, first + 3);
  }
  Chunk(mesh, 0, [](const CloudVertex& v) { return v.position; });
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
  const std::size_t from = mesh.indices.size();
  for (std::size_t i = 0; i < samples; ++i)
    for (int l = 0; l + 1 < count; ++l) Quad(mesh.indices, at(i, l), at(i + 1, l), at(i + 1, l + 1), at(i, l + 1));
  Chunk(mesh, from, kSkyDirection);
}

/// Round the bottom of both ranges, where they are one colour: a coarse cone down to the nadir.
void Skirt(SkyMesh<SkyVertex>& mesh, float up, const glm::vec3& colour) {
  constexpr int kSegments = 32;
  const auto first = std::uint32_t(mesh.vertices.size());
  for (int s = 0; s < kSegments; ++s)
    mesh.vertices.push_back({RoundTheHorizon(glm::two_pi<float>() * float(s) / float(kSegments), up), glm::vec4(colour, 1)});
  mesh.vertices.push_back({glm::vec3(0, -1, 0), glm::vec4(colour, 1)});
  const auto nadir = std::uint32_t(mesh.vertices.size() - 1);
  const std::size_t from = mesh.indices.size();
  for (int s = 0; s < kSegments; ++s)
    mesh.indices.insert(mesh.indices.end(), {first + std::uint32_t(s), first + std::uint32_t((s + 1) % kSegments), nadir});
  Chunk(mesh, from, kSkyDirection);
}

float FarTop(const SkyLook& look, const HillProfile& profile, std::size_t i) {
  return look.hill.a * (0.35f + 0.65f * profile.far[i]);
}
float NearTop(const SkyLook& look, const HillProfile& profile, std::size_t i) {
  return look.hill.a * 0.55f * (0.25f + 0.75f * profile.near[i]);
}
std::size_t HillSamples(const SkyLook& look, const HillProfile& profile) {
  return look.hill.a > 0.0f ? std::min(profile.near.size(), profile.far.size()) : 0;
}

/// Below this height (a sine) the near range hides everything, so both ranges stop there and
/// the skirt, reaching a little higher so no crack shows, fills the rest. None without hills.
std::optional<float> HillBase(const SkyLook& look, const HillProfile& profile) {
  const std::size_t samples = HillSamples(look, profile);
  if (samples == 0) return std::nullopt;
  float base = NearTop(look, profile, 0);
  for (std::size_t i = 0; i < samples; ++i) base = std::min(base, NearTop(look, profile, i) - 0.01f);
  return base;
}

/// The lowest the hills' skyline comes anywhere round the horizon (a sine), a little lower for
/// the dome's flat triangles: under it the hills hide the dome. None without hills.
std::optional<float> HillFloor(const SkyLook& look, const HillProfile& profile) {
  const std::size_t samples = HillSamples(look, profile);
  if (samples == 0) return std::nullopt;
  float floor = 1.0f;
  for (std::size_t i = 0; i < samples; ++i)
    floor = std::min(floor, std::max(FarTop(look, profile, i), NearTop(look, profile, i)));
  return 0.99f * floor - 0.001f;
}

SkyMesh<SkyVertex> Hills(const SkyLook& look, const HillProfile& profile) {
  SkyMesh<SkyVertex> mesh;
  const std::optional<float> hillBase = HillBase(look, profile);
  if (!hillBase) return mesh;
  const float base = *hillBase;
  const std::size_t samples = HillSamples(look, profile);
  const auto farTop = [&](std::size_t i) { return FarTop(look, profile, i); };
  const auto nearTop = [&](std::size_t i) { return NearTop(look, profile, i); };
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

glm::vec2 CloudPlaneAt(const glm::vec3& d) { return PlaneOf(d / (d.y + 0.1f)); }

float CloudOpacity(float density, float cover) { return Smoothstep(1.0f - cover, 1.0f - cover + 0.3f, density) * 0.92f; }

SkyMeshes BuildSky(const SkyLook& look, const CloudField& clouds, const HillProfile& hills) {
  const SkyColours colours(look);
  return {Dome(look, colours, HillFloor(look, hills).value_or(-2.0f)), Stars(look, colours), Clouds(look, clouds), Hills(look, hills),
          glm::vec4(colours.overcastColour(), colours.overcast())};
}

}  // namespace engine::desktop
