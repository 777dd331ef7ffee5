/*
 * Reduces the skybox, sky detail, sun and fog to one look, and keeps GPU meshes built for the last
 * look drawn. Draw makes the look afresh on each call and, when it differs, first runs Build,
 * which uploads the four parts with their colours baked into the vertices. The parts then cover
 * one another by draw order, not depth, and each sends only the index runs its view reaches.
 */
#include "platform/desktop/render/SkyPass.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/desktop/gl/DriverAllocations.h"
#include "platform/scene/Material.h"
#include "platform/scene/RenderSettings.h"

namespace engine::desktop {
namespace {

// A direction at infinity (w = 0, so the camera's position drops out) pinned to the far plane.
constexpr const char* kFlatVertex = R"(
layout(location = 0) in vec3 aDirection;
layout(location = 1) in vec4 aColour;
uniform mat4 uViewProjection;
out vec3 vColour;
void main() {
  vColour = aColour.rgb;
  gl_Position = (uViewProjection * vec4(aDirection, 0.0)).xyww;
}
)";

constexpr const char* kFlatFragment = R"(
in vec3 vColour;
out vec4 fragColor;
void main() { fragColor = vec4(vColour, 1.0); }
)";

// The position need not be of unit length: with w = 0 its length cancels in the perspective
// divide. Keeping it on the cloud plane makes aPlane linear across a patch, so the interpolated
// coordinate stays exact.
constexpr const char* kCloudVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aPlane;
layout(location = 2) in vec2 aShade;  // fade towards the horizon, light from the sun
uniform mat4 uViewProjection;
out vec2 vPlane;
out vec2 vShade;
void main() {
  vPlane = aPlane;
  vShade = aShade;
  gl_Position = (uViewProjection * vec4(aPosition, 0.0)).xyww;
}
)";

// The texture holds the clouds' brightness (red) and opacity (alpha) under the current cover;
// an overcast sky greys the clouds as it greys the dome under them.
constexpr const char* kCloudFragment = R"(
in vec2 vPlane;
in vec2 vShade;
uniform sampler2D uClouds;
uniform vec3 uCloudColour;
uniform vec4 uOvercast;  // colour, how much
out vec4 fragColor;
void main() {
  vec4 t = texture(uClouds, vPlane);
  vec3 lit = uCloudColour * (t.r + vShade.y);
  fragColor = vec4(mix(lit, uOvercast.rgb, uOvercast.a), t.a * vShade.x);
}
)";

constexpr VertexAttribute kFlatAttributes[] = {
    {0, 3, GL_FLOAT, GL_FALSE, offsetof(SkyVertex, direction)},
    {1, 4, GL_FLOAT, GL_FALSE, offsetof(SkyVertex, colour)},
};
constexpr VertexAttribute kCloudAttributes[] = {
    {0, 3, GL_FLOAT, GL_FALSE, offsetof(CloudVertex, position)},
    {1, 2, GL_FLOAT, GL_FALSE, offsetof(CloudVertex, plane)},
    {2, 2, GL_FLOAT, GL_FALSE, offsetof(CloudVertex, fade)},
};
static_assert(offsetof(CloudVertex, sunLift) == offsetof(CloudVertex, fade) + sizeof(float));

constexpr int kCloudSize = 256, kHillSamples = 512;

std::vector<std::uint8_t> CloudTexels(const CloudField& field, float cover) {
  std::vector<std::uint8_t> px(field.density.size() * 4);
  for (std::size_t i = 0; i < field.density.size(); ++i) {
    const float n = field.density[i];
    // Thin cloud is greyer than thick: density 0 gives 199 and density 1 gives 255, the added 0.5
    // rounding to the nearest byte.
    px[i * 4 + 0] = px[i * 4 + 1] = px[i * 4 + 2] = std::uint8_t((0.78f + 0.22f * n) * 255.0f + 0.5f);
    px[i * 4 + 3] = std::uint8_t(CloudOpacity(n, cover) * 255.0f + 0.5f);
  }
  return px;
}

SkyLook LookOf(const Material& skybox, const SkyDetail& detail, const SceneLook& scene) {
  SkyLook look;
  look.zenith = glm::vec3(skybox.color());
  // Without a gradient texture the horizon is a paler zenith, or the fog where there is fog.
  look.horizon = scene.fog ? scene.fogColor : glm::mix(look.zenith, glm::vec3(1.0f), 0.55f);
  look.ground = glm::mix(look.horizon, glm::vec3(0.25f, 0.24f, 0.22f), 0.6f);
  const float sunLength = glm::length(scene.sun.towardsLight);
  // A zero vector cannot be normalised, so straight up stands in for it.
  look.sunDirection = sunLength > 1e-6f ? scene.sun.towardsLight / sunLength : glm::vec3(0, 1, 0);
  look.sunColor = scene.sun.color;
  look.cloud = glm::vec4(detail.cloudColor, std::clamp(detail.cloudCover, 0.0f, 1.0f));
  // Hill heights are sines of elevation, so the limit of 0.5 keeps peaks within 30 degrees of the
  // horizon.
  look.hill = glm::vec4(detail.hillColor, std::clamp(detail.hillHeight, 0.0f, 0.5f));
  look.jagged = std::clamp(detail.hillJaggedness, 0.0f, 1.0f);
  look.night = detail.night;
  look.gradient = skybox.mainTexture();
  // The pointer stays the same when a texture's contents change, so the version goes into the look
  // beside it.
  look.gradientVersion = look.gradient ? look.gradient->version : 0;
  return look;
}

}  // namespace

template <typename Vertex>
void SkyPass::Part::Upload(const SkyMesh<Vertex>& mesh) {
  array.SetVertices(mesh.vertices.data(), mesh.vertices.size() * sizeof(Vertex), GL_STATIC_DRAW);
  array.SetIndices(mesh.indices.data(), mesh.indices.size() * sizeof(std::uint32_t), GL_STATIC_DRAW);
  VertexArray::Unbind();
  indices = GLsizei(mesh.indices.size());
  chunks = mesh.chunks;
}

void SkyPass::Part::Draw(const glm::mat4& viewProjection) {
  if (indices == 0) return;
  VisibleRuns(chunks, viewProjection, runs);
  if (runs.empty()) return;
  counts.clear();
  offsets.clear();
  for (const IndexRun& run : runs) {
    counts.push_back(GLsizei(run.count));
    // With an index buffer bound, GL reads this pointer as a byte offset: a run starting at index
    // 300 gives 1200.
    offsets.push_back(reinterpret_cast<const void*>(std::uintptr_t(run.first) * sizeof(std::uint32_t)));
  }
  array.Bind();
  DriverCall([this] {
    glMultiDrawElements(GL_TRIANGLES, counts.data(), GL_UNSIGNED_INT, offsets.data(), GLsizei(counts.size()));
  });
}

SkyPass::SkyPass()
    : flat_("sky", kFlatVertex, kFlatFragment),
      clouds_("sky clouds", kCloudVertex, kCloudFragment),
      dome_(sizeof(SkyVertex), kFlatAttributes),
      stars_(sizeof(SkyVertex), kFlatAttributes),
      cloudCells_(sizeof(CloudVertex), kCloudAttributes),
      hills_(sizeof(SkyVertex), kFlatAttributes),
      cloudField_(CloudField::Make(kCloudSize)),
      hillProfile_(HillProfile::Make(kHillSamples)) {
  clouds_.Use();
  // Draw binds the cloud texture to unit 0, and a program keeps its uniforms, so setting this once
  // is enough.
  clouds_.Set("uClouds", 0);
}

void SkyPass::Build(const SkyLook& look) {
  const SkyMeshes meshes = BuildSky(look, cloudField_, hillProfile_);
  dome_.Upload(meshes.dome);
  stars_.Upload(meshes.stars);
  cloudCells_.Upload(meshes.clouds);
  hills_.Upload(meshes.hills);
  // The field is fixed, so the texels change only with the cover. The remembered cover starts at
  // -1, outside the clamped 0..1, so the first build that has clouds uploads the texture.
  if (look.cloud.a != cloudTextureCover_ && !meshes.clouds.indices.empty()) {
    const auto texels = CloudTexels(cloudField_, look.cloud.a);
    cloudTexture_.Upload(cloudField_.size, cloudField_.size, texels.data(), true, true);
    cloudTextureCover_ = look.cloud.a;
  }
  overcast_ = meshes.overcast;
  look_ = look;
  built_ = true;
  ++builds_;
}

void SkyPass::Draw(const CameraView& view, const Material& skybox, const SkyDetail& detail, const SceneLook& scene) {
  const SkyLook look = LookOf(skybox, detail, scene);
  // The flag forces the first build even if the look happens to equal a default one.
  if (!built_ || !(look == look_)) Build(look);

  // After the opaque scene, at the far plane: only pixels nothing else covers are shaded.
  glEnable(GL_DEPTH_TEST);
  // The sky lies exactly at the far plane, the usual cleared depth, where GL_LESS would reject it.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  flat_.Use();
  flat_.Set("uViewProjection", view.viewProjection);
  dome_.Draw(view.viewProjection);
  stars_.Draw(view.viewProjection);
  if (cloudCells_.indices > 0) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    clouds_.Use();
    clouds_.Set("uViewProjection", view.viewProjection);
    clouds_.Set("uCloudColour", glm::vec3(look.cloud));
    clouds_.Set("uOvercast", overcast_);
    cloudTexture_.Bind(0);
    cloudCells_.Draw(view.viewProjection);
    glDisable(GL_BLEND);
    // The hills use the flat program again; it still holds this frame's view projection from
    // before the dome.
    flat_.Use();
  }
  // The hills last: nothing of the sky shows through them.
  hills_.Draw(view.viewProjection);
  VertexArray::Unbind();
  glDepthFunc(GL_LESS);
  // Depth writes must be on again before the next depth clear, which obeys this mask too.
  glDepthMask(GL_TRUE);
}

}  // namespace engine::desktop
