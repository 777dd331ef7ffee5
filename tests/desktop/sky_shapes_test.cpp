// The sky's meshes, built on the CPU: the colours the dome carries, a dome closed round the
// camera, cloud cells wherever a cloud shows, skylines at the heights of the hill profile and
// stars only in a clear night sky.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "platform/desktop/render/SkyShapes.h"
#include "platform/scene/Texture.h"

namespace {

using engine::desktop::BuildSky;
using engine::desktop::CloudField;
using engine::desktop::HillProfile;
using engine::desktop::SkyColours;
using engine::desktop::SkyLook;
using engine::desktop::SkyMesh;

// Clouds, hills, night and gradient stay at their defaults. Tests below rely on those meaning a
// clear sky without hills, so setting one here would change what they check.
SkyLook DayLook() {
  SkyLook look;
  look.zenith = {0.1f, 0.3f, 0.9f};
  look.horizon = {0.8f, 0.85f, 0.9f};
  look.ground = {0.3f, 0.3f, 0.25f};
  look.sunDirection = glm::normalize(glm::vec3(0.4f, 0.5f, 0.6f));
  look.sunColor = {1.0f, 0.95f, 0.8f};
  return look;
}

// A unit vector at height `up`, turned by `angle` from +X towards +Z. The horizontal part shrinks
// to keep the length at 1: for `up` 0.6 it is 0.8. `up` must lie within -1 to 1, or the root is
// NaN.
glm::vec3 Around(float angle, float up) {
  const float across = std::sqrt(1.0f - up * up);
  return {std::cos(angle) * across, up, std::sin(angle) * across};
}

void ExpectColour(const glm::vec3& seen, const glm::vec3& expected, const char* what) {
  EXPECT_NEAR(seen.r, expected.r, 0.02f) << what;
  EXPECT_NEAR(seen.g, expected.g, 0.02f) << what;
  EXPECT_NEAR(seen.b, expected.b, 0.02f) << what;
}

/// Where along `direction` from the origin the ray meets a triangle, if it does.
std::optional<float> Hit(const glm::vec3& direction, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
  const glm::vec3 e1 = b - a, e2 = c - a, p = glm::cross(direction, e2);
  const float det = glm::dot(e1, p);
  // The ray runs along the triangle's plane, or the triangle has no area; the divisions below
  // would blow up.
  if (std::abs(det) < 1e-12f) return std::nullopt;
  const glm::vec3 s = -a;
  const float u = glm::dot(s, p) / det;
  const glm::vec3 q = glm::cross(s, e1);
  const float v = glm::dot(direction, q) / det, t = glm::dot(e2, q) / det;
  // The slack counts a ray on a shared edge as a hit, so seams do not read as holes. A t of zero
  // or less lies at the camera or behind it.
  if (u < -1e-5f || v < -1e-5f || u + v > 1.0f + 1e-5f || t <= 0.0f) return std::nullopt;
  return t;
}

template <typename Vertex, typename Position>
bool Covers(const SkyMesh<Vertex>& mesh, const glm::vec3& direction, Position position) {
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    if (Hit(direction, position(mesh.vertices[mesh.indices[i]]), position(mesh.vertices[mesh.indices[i + 1]]),
            position(mesh.vertices[mesh.indices[i + 2]])))
      return true;
  return false;
}

/// The colour a direction shows through the hills: the last triangle hit is drawn over the
/// others; the mean of its corners.
std::optional<glm::vec3> Shown(const SkyMesh<engine::desktop::SkyVertex>& mesh, const glm::vec3& direction) {
  std::optional<glm::vec3> shown;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const auto& a = mesh.vertices[mesh.indices[i]];
    const auto& b = mesh.vertices[mesh.indices[i + 1]];
    const auto& c = mesh.vertices[mesh.indices[i + 2]];
    // There is no early return: a later triangle overwrites an earlier one, as it does when drawn
    // in index order without a depth test.
    if (Hit(direction, a.direction, b.direction, c.direction))
      shown = (glm::vec3(a.colour) + glm::vec3(b.colour) + glm::vec3(c.colour)) / 3.0f;
  }
  return shown;
}

const auto kDirection = [](const engine::desktop::SkyVertex& v) { return v.direction; };
const auto kCloudPosition = [](const engine::desktop::CloudVertex& v) { return v.position; };

TEST(SkyColours, GradientSunAndGroundWhereTheyBelong) {
  SkyLook look = DayLook();
  look.sunDirection = glm::normalize(glm::vec3(0, 0.3f, 1));
  const SkyColours colours(look);
  ExpectColour(colours({0, 1, 0}), look.zenith, "straight up is the zenith");
  ExpectColour(colours(Around(3.0f, 0.0005f)), look.horizon, "just above the horizon, its colour");
  ExpectColour(colours(Around(3.0f, -0.5f)), look.ground, "well below it, the ground's");
  const glm::vec3 disc = colours(look.sunDirection);
  EXPECT_GT(disc.r, 1.0f) << "the sun's disc is brighter than white";
  EXPECT_GT(disc.b, 1.0f);
  // An offset of 0.15 across a unit vector is about 8.5 degrees, well outside the disc, so this
  // reads the glow alone.
  const glm::vec3 near = colours(glm::normalize(look.sunDirection + glm::vec3(0.15f, 0, 0)));
  // Turned half way round the vertical at the same height, so the gradient is equal in both
  // directions and the difference is down to the sun.
  const glm::vec3 away = colours(glm::normalize(glm::vec3(-look.sunDirection.x, look.sunDirection.y, -look.sunDirection.z)));
  EXPECT_GT(near.r, away.r + 0.05f) << "the sun's glow warms the sky round it";

  // A gradient texture gives the rows from the zenith (top) to the horizon (bottom).
  auto gradient = engine::Texture::Make("gradient", 1, 4);
  // Red falls and green rises from row to row, so a gradient read upside down would swap the two
  // colours expected below.
  const glm::vec4 rows[] = {{1, 0, 0, 1}, {0.7f, 0.3f, 0, 1}, {0.3f, 0.7f, 0, 1}, {0, 1, 0, 1}};
  for (int y = 0; y < 4; ++y) gradient->SetPixel(0, y, rows[y]);
  look.gradient = gradient;
  const SkyColours textured(look);
  ExpectColour(textured({0, 1, 0}), glm::vec3(rows[0]), "the top row at the zenith");
  ExpectColour(textured(Around(3.0f, 0.01f)), glm::vec3(rows[3]), "the bottom row at the horizon");
}

TEST(SkyColours, OvercastGreysTheSkyAndDimsTheSun) {
  SkyLook look = DayLook();
  const glm::vec3 clearSun = SkyColours(look)(look.sunDirection);
  look.cloud = {0.5f, 0.5f, 0.5f, 1.0f};
  const SkyColours overcast(look);
  // Even full cover gives an overcast of only 0.5, so the sky's own colour still counts.
  EXPECT_NEAR(overcast.overcast(), 0.5f, 1e-6f);
  const glm::vec3 zenith = overcast({0, 1, 0});
  // A grey has equal channels, so blue minus red measures the tint that is left, whatever the
  // brightness. The clear zenith has 0.9 - 0.1 = 0.8, so the bound is 0.4.
  EXPECT_LT(zenith.b - zenith.r, 0.5f * (look.zenith.b - look.zenith.r)) << "half way to the clouds' grey";
  EXPECT_LT(overcast(look.sunDirection).r, clearSun.r - 0.3f) << "the clouds hide most of the sun";
}

TEST(SkyMeshes, TheDomeClosesRoundTheCameraAndCarriesTheDisc) {
  for (const bool night : {false, true}) {
    SkyLook look = DayLook();
    look.night = night;
    const auto meshes = BuildSky(look, CloudField::Make(16), HillProfile::Make(8));
    double solidAngle = 0;  // of every triangle seen from the centre: 4 pi for a closed dome
    for (std::size_t i = 0; i + 2 < meshes.dome.indices.size(); i += 3) {
      // The sum runs over many small triangles and is held to 1e-3, hence the doubles. The formula
      // below needs unit vectors.
      const glm::dvec3 a = glm::normalize(glm::dvec3(meshes.dome.vertices[meshes.dome.indices[i]].direction));
      const glm::dvec3 b = glm::normalize(glm::dvec3(meshes.dome.vertices[meshes.dome.indices[i + 1]].direction));
      const glm::dvec3 c = glm::normalize(glm::dvec3(meshes.dome.vertices[meshes.dome.indices[i + 2]].direction));
      // The solid angle of a triangle seen from the origin. For the three axes the triple product
      // and the denominator are both 1, atan2 gives pi/4 and the result is pi/2, an eighth of the
      // sphere. With the absolute value, winding does not matter and overlaps add up instead of
      // cancelling, so they fail the sum as holes do.
      solidAngle += std::abs(2.0 * std::atan2(glm::dot(a, glm::cross(b, c)),
                                              1.0 + glm::dot(a, b) + glm::dot(b, c) + glm::dot(c, a)));
    }
    EXPECT_NEAR(solidAngle, 4.0 * glm::pi<double>(), 1e-3) << (night ? "night" : "day");
    // Rings inside the disc and across its soft edge keep it round; every vertex has the sky's
    // colour in its direction.
    const SkyColours colours(look);
    int inside = 0, edge = 0;
    for (const auto& v : meshes.dome.vertices) {
      // Rounding can lift the dot product just above 1 for a vertex at the sun's centre, where
      // acos would give NaN.
      const float degrees = glm::degrees(std::acos(std::min(glm::dot(v.direction, look.sunDirection), 1.0f)));
      // The bands leave a gap: a vertex between 1.2 and 1.3 degrees counts neither as inside nor
      // as edge.
      inside += degrees < 1.2f ? 1 : 0;
      edge += degrees > 1.3f && degrees < 1.55f ? 1 : 0;
      ExpectColour(glm::vec3(v.colour), colours(v.direction), "a vertex off the sky's colour");
    }
    EXPECT_GT(inside, 16) << (night ? "night" : "day");
    EXPECT_GT(edge, 32) << (night ? "night" : "day");
  }
}

TEST(SkyMeshes, TheDomeStopsWhereTheHillsHideIt) {
  const HillProfile profile = HillProfile::Make(64);
  // The index count of a dome with no hills in front of it, the measure for the shortened domes
  // below.
  const std::size_t closed = BuildSky(DayLook(), CloudField::Make(16), profile).dome.indices.size();
  for (const float height : {0.045f, 0.11f, 0.3f}) {
    SkyLook look = DayLook();
    look.hill = {0.2f, 0.3f, 0.2f, height};
    // The lowest hills are smooth and the two higher ones jagged, so the dome's lower edge is
    // tried against both kinds of skyline.
    look.jagged = height > 0.1f ? 1.0f : 0.0f;
    const auto meshes = BuildSky(look, CloudField::Make(16), profile);
    EXPECT_LT(meshes.dome.indices.size(), closed * 3 / 4) << "the dome goes on under the hills, height " << height;
    std::vector<float> heights;
    // 41 heights from -0.999 to 0.999, stopping short of the poles, where every angle would give
    // the same direction.
    for (int i = -20; i <= 20; ++i) heights.push_back(0.999f * float(i) / 20.0f);       // the whole sphere
    // A closer set where dome and hills meet: for a height of 0.3 it runs from -0.02 to 0.31, just
    // past the highest top.
    for (int i = 0; i <= 40; ++i) heights.push_back(-0.02f + height * 1.1f * float(i) / 40.0f);  // round the hills
    for (int a = 0; a < 60; ++a)
      for (const float up : heights) {
        const glm::vec3 d = Around(glm::two_pi<float>() * (float(a) + 0.41f) / 60.0f, up);
        // Either mesh will do, as the dome may end anywhere behind the hills. Only a direction
        // that both miss is a hole.
        EXPECT_TRUE(Covers(meshes.dome, d, kDirection) || Covers(meshes.hills, d, kDirection))
            << "a hole in the sky at " << a << ", " << up << ", hills " << height;
      }
  }
}

/// The clouds' opacity in a direction, the texture read bilinearly as the GPU does.
float CloudAt(const CloudField& field, const glm::vec3& d, float cover) {
  // Texel centres lie at half steps, hence the 0.5. With 64 texels, a coordinate of 0.5 becomes
  // 31.5, half way between texels 31 and 32.
  const glm::vec2 p = engine::desktop::CloudPlaneAt(d) * float(field.size) - 0.5f;
  // Floor, not a plain cast, which would round towards zero: -0.3 gives texel -1 and a fraction of
  // 0.7, so the weights stay within 0 to 1.
  const glm::ivec2 i(glm::floor(p));
  const glm::vec2 f = p - glm::floor(p);
  const float top = glm::mix(field.Texel(i.x, i.y), field.Texel(i.x + 1, i.y), f.x);
  const float bottom = glm::mix(field.Texel(i.x, i.y + 1), field.Texel(i.x + 1, i.y + 1), f.x);
  // The cover is applied after the blend, not to each texel. Opacity need not be linear in the
  // field, so the other order could give a different edge to the clouds.
  return engine::desktop::CloudOpacity(glm::mix(top, bottom, f.y), cover);
}

TEST(SkyMeshes, CloudCellsCoverEveryCloudAndAClearSkyHasNone) {
  const CloudField field = CloudField::Make(64);
  const HillProfile hills = HillProfile::Make(8);
  SkyLook look = DayLook();
  EXPECT_TRUE(BuildSky(look, field, hills).clouds.indices.empty()) << "a clear sky has no cloud cells";

  look.cloud = {1, 1, 1, 0.3f};
  const auto meshes = BuildSky(look, field, hills);
  EXPECT_GT(meshes.clouds.indices.size(), 0u);
  int cloudy = 0, underCells = 0, seen = 0;
  for (int a = 0; a < 120; ++a)
    for (int u = 1; u < 40; ++u) {
      // Heights from 0.025 to 0.975, so only directions above the horizon are tried.
      const glm::vec3 d = Around(glm::two_pi<float>() * (float(a) + 0.37f) / 120.0f, float(u) / 40.0f);
      const bool covered = Covers(meshes.clouds, d, kCloudPosition);
      ++seen;
      underCells += covered ? 1 : 0;
      // A cloud too thin to see may go without a cell. The reverse, a cell with no cloud in it, is
      // not an error either; the total at the end limits those.
      if (CloudAt(field, d, look.cloud.a) < 0.01f) continue;
      ++cloudy;
      EXPECT_TRUE(covered) << "a cloud with no cell at " << a << ", " << u;
    }
  // Without this the loop could pass by never meeting a cloud. The next check guards the other
  // side: cells spread over the whole sky would cover every cloud too.
  EXPECT_GT(cloudy, 100) << "the cover left too few clouds to check";
  EXPECT_LT(underCells, seen * 9 / 10) << "a light cover leaves some of the sky clear of cells";
}

TEST(SkyMeshes, SkylinesFollowTheHillProfile) {
  const HillProfile profile = HillProfile::Make(64);
  SkyLook look = DayLook();
  EXPECT_TRUE(BuildSky(look, CloudField::Make(16), profile).hills.indices.empty()) << "no height, no hills";
  look.hill = {0.2f, 0.3f, 0.2f, 0.2f};
  const auto meshes = BuildSky(look, CloudField::Make(16), profile);
  for (std::size_t i = 0; i < profile.far.size(); i += 5) {
    // The middle of column i, with column 0 starting at -pi: for 64 columns, i = 0 gives about
    // -3.09.
    const float angle = glm::two_pi<float>() * (float(i) + 0.5f) / float(profile.far.size()) - glm::pi<float>();
    // A profile value of 0 to 1 gives the far range 0.07 to 0.2 here, and the near range below
    // 0.0275 to 0.11. These factors repeat the ones used for the mesh, so they have to change
    // together.
    const float far = 0.2f * (0.35f + 0.65f * profile.far[i]);
    const float near = 0.2f * 0.55f * (0.25f + 0.75f * profile.near[i]);
    // Either range can be the higher one at a given angle, and the skyline is whichever reaches
    // further up.
    const float top = std::max(far, near);
    EXPECT_TRUE(Covers(meshes.hills, Around(angle, top - 0.004f), kDirection)) << "below the skyline at " << i;
    EXPECT_FALSE(Covers(meshes.hills, Around(angle, top + 0.004f), kDirection)) << "above the skyline at " << i;
    EXPECT_TRUE(Covers(meshes.hills, Around(angle, -0.9f), kDirection)) << "the hills hide the sky below them";
    // Just under the near range's top the near range shows, over the paler far one.
    const std::optional<glm::vec3> shown = Shown(meshes.hills, Around(angle, near - 0.004f));
    // ASSERT, because the value is read just below and an empty optional must not be.
    ASSERT_TRUE(shown.has_value()) << i;
    // Haze pales each range towards the horizon's colour, the near one by 30 per cent and the far
    // one by 60. The shown colour is a mean of three corners, so the test asks only which of the
    // two it is closer to.
    const glm::vec3 hill(look.hill), nearBase = glm::mix(hill, look.horizon, 0.3f), farBase = glm::mix(hill, look.horizon, 0.6f);
    EXPECT_LT(glm::distance(*shown, nearBase), glm::distance(*shown, farBase)) << "the near range at " << i;
  }
}

TEST(SkyMeshes, StarsOnlyInAClearNightSky) {
  struct Case {
    bool night;
    float cover;
    bool stars;
  };
  // The last case is the reason cover is in the table: a night sky under full cloud has no stars
  // either.
  for (const Case c : {Case{false, 0.0f, false}, Case{true, 0.0f, true}, Case{true, 1.0f, false}}) {
    SkyLook look = DayLook();
    look.night = c.night;
    look.cloud = {0.4f, 0.4f, 0.45f, c.cover};
    const auto stars = BuildSky(look, CloudField::Make(16), HillProfile::Make(8)).stars;
    EXPECT_EQ(!stars.indices.empty(), c.stars) << "night " << c.night << " cover " << c.cover;
    // Where no stars are expected this normally has nothing to go through; the check before it
    // decides those cases.
    for (const auto& v : stars.vertices) EXPECT_GT(v.direction.y, 0.015f) << "no stars at the horizon";
  }
}

}  // namespace
