// The sky's meshes drawn chunk by chunk: the chunks hold every triangle once, and a view drops
// only chunks it cannot see, whichever way it looks.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <span>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/desktop/render/SkyShapes.h"
#include "platform/desktop/render/ViewMath.h"

namespace {

using engine::desktop::BuildSky;
using engine::desktop::CloudField;
using engine::desktop::HillProfile;
using engine::desktop::IndexRun;
using engine::desktop::SkyLook;
using engine::desktop::SkyMesh;
using engine::desktop::VisibleRuns;

// A day with something in the dome, cloud and hill meshes. The fourth component of `cloud` is the
// cover and that of `hill` the height; at zero cover or height the matching mesh would be empty
// and its checks would prove nothing.
SkyLook CloudyHillyDay() {
  SkyLook look;
  look.zenith = {0.1f, 0.3f, 0.9f};
  look.horizon = {0.8f, 0.85f, 0.9f};
  look.ground = {0.3f, 0.3f, 0.25f};
  look.sunDirection = glm::normalize(glm::vec3(0.4f, 0.3f, -0.6f));
  look.cloud = {1, 1, 1, 0.5f};
  look.hill = {0.3f, 0.4f, 0.3f, 0.11f};
  look.jagged = 1.0f;
  return look;
}

// Ray against triangle by the Möller-Trumbore method, with the ray starting at the origin, hence
// `s = -a`. Only the size of `det` is tested, so both windings count. For d = (0,0,1) and corners
// (0,0,2), (1,0,2), (0,1,2), det is -1, u and v are 0 and t is 2: a hit. The small slack keeps a
// ray along a shared edge from slipping between two triangles, and t > 0 rejects those behind the
// camera.
bool Hit(const glm::vec3& d, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
  const glm::vec3 e1 = b - a, e2 = c - a, p = glm::cross(d, e2);
  const float det = glm::dot(e1, p);
  if (std::abs(det) < 1e-12f) return false;
  const glm::vec3 s = -a, q = glm::cross(s, e1);
  const float u = glm::dot(s, p) / det, v = glm::dot(d, q) / det, t = glm::dot(e2, q) / det;
  return u >= -1e-5f && v >= -1e-5f && u + v <= 1.0f + 1e-5f && t > 0.0f;
}

// Tests only the triangles inside `runs`, which are ranges of the index list, not of the vertices.
// It steps by threes from `run.first`, so a run must begin at a triangle's first corner.
template <typename Vertex, typename Position>
bool Covers(const SkyMesh<Vertex>& mesh, std::span<const IndexRun> runs, const glm::vec3& d, Position position) {
  for (const IndexRun& run : runs)
    for (std::uint32_t i = run.first; i + 2 < run.first + run.count; i += 3)
      if (Hit(d, position(mesh.vertices[mesh.indices[i]]), position(mesh.vertices[mesh.indices[i + 1]]),
              position(mesh.vertices[mesh.indices[i + 2]])))
        return true;
  return false;
}

// One run over the whole index list, which makes Covers answer for the mesh as if nothing had been
// dropped.
template <typename Vertex>
std::vector<IndexRun> Everything(const SkyMesh<Vertex>& mesh) {
  return {IndexRun{0, std::uint32_t(mesh.indices.size())}};
}

// Counts indices, not triangles, so the result compares directly with `mesh.indices.size()`.
template <typename Vertex>
std::uint32_t Drawn(const SkyMesh<Vertex>& mesh, const glm::mat4& viewProjection) {
  std::vector<IndexRun> runs;
  VisibleRuns(mesh.chunks, viewProjection, runs);
  std::uint32_t total = 0;
  for (const IndexRun& run : runs) total += run.count;
  return total;
}

// The vertex types name their position differently; these two let the same templates read either.
const auto kDirection = [](const engine::desktop::SkyVertex& v) { return v.direction; };
const auto kCloudPosition = [](const engine::desktop::CloudVertex& v) { return v.position; };

TEST(SkyChunks, HoldEveryTriangleOnceInsideTheirCones) {
  SkyLook look = CloudyHillyDay();
  look.night = true;  // stars too
  // Full cover leaves no stars, and each mesh checked below must have indices, so the cover is
  // kept light.
  look.cloud.a = 0.2f;
  const auto meshes = BuildSky(look, CloudField::Make(64), HillProfile::Make(128));
  const auto check = [](const auto& mesh, auto position, const char* what) {
    // ASSERT leaves only this lambda, so an empty mesh does not stop the other meshes from being
    // checked.
    ASSERT_FALSE(mesh.indices.empty()) << what;
    // The index at which the next chunk has to start; a gap or an overlap shows as a mismatch.
    // Ending at the size of the index list then proves that no triangle is missing at the tail.
    std::uint32_t next = 0;
    for (const auto& chunk : mesh.chunks) {
      EXPECT_EQ(chunk.first, next) << what << ": chunks follow on, none overlapping or left out";
      EXPECT_EQ(chunk.count % 3, 0u) << what;
      next = chunk.first + chunk.count;
      for (std::uint32_t i = chunk.first; i < next; ++i) {
        const glm::vec3 d = glm::normalize(position(mesh.vertices[mesh.indices[i]]));
        // The sine of the angle off the axis, from its cosine: a dot product of 0.8 gives 0.6.
        // Rounding can push the square just above 1, and the max keeps the root from becoming NaN.
        const float sinOff = std::sqrt(std::max(0.0f, 1.0f - std::pow(glm::dot(d, chunk.axis), 2.0f)));
        // No sine exceeds 1, so a larger reach sets no limit and such a chunk is not checked. For
        // the rest the sine alone is not enough, as 30 and 150 degrees both give 0.5; the sign of
        // the dot product tells them apart.
        if (chunk.sinReach <= 1.0f) {
          EXPECT_GT(glm::dot(d, chunk.axis), 0.0f) << what << ": a corner behind its cone";
          EXPECT_LE(sinOff, chunk.sinReach) << what << ": a corner outside its cone";
        }
      }
    }
    EXPECT_EQ(next, mesh.indices.size()) << what;
  };
  check(meshes.dome, kDirection, "dome");
  check(meshes.stars, kDirection, "stars");
  check(meshes.clouds, kCloudPosition, "clouds");
  check(meshes.hills, kDirection, "hills");
}

struct View {
  float yaw, pitch, fov, aspect;
};

glm::mat4 ViewProjection(const View& v) {
  // The right-hand factor turns first, so the pitch is about the camera's own X axis and the yaw
  // then swings the result round the vertical.
  const glm::quat turn = glm::angleAxis(glm::radians(v.yaw), glm::vec3(0, 1, 0)) *
                         glm::angleAxis(glm::radians(v.pitch), glm::vec3(1, 0, 0));
  return engine::desktop::MakeCameraView(glm::vec3(0), turn, v.fov, v.aspect, 0.3f, 5000.0f).viewProjection;
}

/// Directions through a grid of points across the view, its edges included.
std::vector<glm::vec3> AcrossTheView(const glm::mat4& viewProjection) {
  const glm::mat4 back = glm::inverse(viewProjection);
  std::vector<glm::vec3> directions;
  for (int y = 0; y <= 12; ++y)
    for (int x = 0; x <= 16; ++x) {
      // x runs from -1 to 1 in steps of 1/8 and y in steps of 1/6, 221 points in all. After the
      // division by w this is a point in the world, and as the camera stands at the origin, it is
      // also a direction. The depth of 0.5 only picks a point along the ray.
      const glm::vec4 p = back * glm::vec4(-1.0f + float(x) / 8.0f, -1.0f + float(y) / 6.0f, 0.5f, 1.0f);
      directions.push_back(glm::normalize(glm::vec3(p) / p.w));
    }
  return directions;
}

TEST(SkyChunks, AViewDrawsAllItSeesWhereverItLooks) {
  const auto meshes = BuildSky(CloudyHillyDay(), CloudField::Make(64), HillProfile::Make(128));
  const View views[] = {{0, 0, 60, 16.0f / 9}, {35, -40, 60, 16.0f / 9}, {120, 70, 75, 16.0f / 9}, {-10, 89, 60, 1},
                        {200, -5, 100, 2.3f},  {-146, 17, 20, 4.0f / 3}, {290, -89, 90, 1}};
  for (const View& view : views) {
    const glm::mat4 vp = ViewProjection(view);
    std::vector<IndexRun> dome, clouds, hills;
    VisibleRuns(meshes.dome.chunks, vp, dome);
    VisibleRuns(meshes.clouds.chunks, vp, clouds);
    VisibleRuns(meshes.hills.chunks, vp, hills);
    for (const glm::vec3& d : AcrossTheView(vp)) {
      const auto expectDrawn = [&](const auto& mesh, const std::vector<IndexRun>& runs, auto position, const char* what) {
        // The full mesh is the reference: directions it leaves open, such as gaps between clouds,
        // are skipped, so a failure can only come from a dropped chunk.
        if (!Covers(mesh, Everything(mesh), d, position)) return;
        EXPECT_TRUE(Covers(mesh, runs, d, position)) << what << " left out, view yaw " << view.yaw << " pitch " << view.pitch;
      };
      expectDrawn(meshes.dome, dome, kDirection, "dome");
      expectDrawn(meshes.clouds, clouds, kCloudPosition, "clouds");
      expectDrawn(meshes.hills, hills, kDirection, "hills");
    }
  }
}

// The counterpart to the test before it, which would also pass if nothing were ever dropped.
TEST(SkyChunks, ALevelViewLeavesMostOfTheSkyUndrawn) {
  const auto meshes = BuildSky(CloudyHillyDay(), CloudField::Make(64), HillProfile::Make(128));
  const glm::mat4 vp = ViewProjection({0, 0, 60, 16.0f / 9});
  EXPECT_LT(Drawn(meshes.dome, vp), meshes.dome.indices.size() / 2);
  EXPECT_LT(Drawn(meshes.clouds, vp), meshes.clouds.indices.size() / 2);
  EXPECT_LT(Drawn(meshes.hills, vp), meshes.hills.indices.size() / 2);
  const glm::mat4 up = ViewProjection({0, 89, 60, 1});
  EXPECT_LT(Drawn(meshes.hills, up), meshes.hills.indices.size() / 20) << "looking straight up, next to no hills";
  EXPECT_LT(Drawn(meshes.dome, up), meshes.dome.indices.size() / 2);
}

}  // namespace
