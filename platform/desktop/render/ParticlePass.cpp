/*
 * Turns the simulator's live particles into one blended, indexed draw of textured quads. Draw
 * collects the particles in front of the camera, sorts them by depth, builds four corners for each
 * on the CPU and uploads them anew on each call that has something to show. The index buffer
 * depends only on the number of quads, so EnsureCapacity rebuilds it just when it has to grow. The
 * sorted list points into the simulator's own particles and is valid only until that steps again.
 */
#include "platform/desktop/render/ParticlePass.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/gl/DriverAllocations.h"
#include "platform/scene/Renderers.h"

namespace engine::desktop {
namespace {

// Particles are small: fog is worked out per corner.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uFog;  // start, end, on
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  float fog = uFog.z * clamp((distance(aPosition, uCameraPosition) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
  vColor = aColor * (1.0 - fog);
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The colour arrives premultiplied, so the sprite's coverage scales all four channels alike.
constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uSprite;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uSprite, vUv).a; }
)";

// Particles nearer the lens than this are not drawn; bigger ones fade out over several of their
// sizes before that (the chase view drives through the plumes of the trucks ahead).
constexpr float kClearOfLens = 2.0f, kFadeSizes = 8.0f;

// A soft round dot, as coverage.
std::vector<std::uint8_t> SpriteCoverage(int size) {
  std::vector<std::uint8_t> px(std::size_t(size * size));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Sampling at texel centres keeps the dot symmetric: with 64 texels the first lies at -0.984
      // and the last at 0.984.
      const float dx = (float(x) + 0.5f) / float(size) * 2 - 1, dy = (float(y) + 0.5f) / float(size) * 2 - 1;
      const float d = std::min(std::sqrt(dx * dx + dy * dy), 1.0f);
      // Falls smoothly to zero at the rim: halfway out, 0.75 x 0.75 x 255 gives 143.
      px[std::size_t(y * size + x)] = std::uint8_t(255.0f * (1.0f - d * d) * (1.0f - d * d));
    }
  return px;
}

}  // namespace

// With a half size of 0.5 the fade spans 4 m: 0 at 2 m, 0.5 at 4 m, 1 from 6 m on. The 0.05 floor
// keeps a particle of no size from dividing by zero.
float NearFade(float depth, float halfSize) {
  return std::clamp((depth - kClearOfLens) / std::max(halfSize * kFadeSizes, 0.05f), 0.0f, 1.0f);
}

ParticlePass::ParticlePass() : program_("particles", kVertex, kFragment) {
  const auto coverage = SpriteCoverage(64);
  sprite_.UploadCoverage(64, 64, coverage.data(), true);
  program_.Use();
  program_.Set("uSprite", 0);
}

void ParticlePass::EnsureCapacity(std::size_t quads) {
  if (quads <= capacity_) return;
  // At least doubling keeps rebuilds rare: needing 101 quads with room for 100 makes room for 200.
  capacity_ = std::max<std::size_t>(quads, capacity_ * 2);
  std::vector<std::uint32_t> indices;
  indices.reserve(capacity_ * 6);
  for (std::uint32_t q = 0; q < capacity_; ++q) {
    const std::uint32_t b = q * 4;
    indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
  quads_.SetIndices(indices.data(), indices.size() * sizeof(std::uint32_t), GL_STATIC_DRAW);
  VertexArray::Unbind();
}

void ParticlePass::Draw(const CameraView& view, const ParticleSimulator& particles, const SceneLook& look) {
  sorted_.clear();
  for (const auto* e : particles.emitters())
    for (const Particle& p : e->particles) {
      const glm::vec3 world = e->worldSpace ? p.position : glm::vec3(e->toWorld * glm::vec4(p.position, 1.0f));
      // Depth runs along the view axis, so anything beside or behind the camera drops out here.
      const float depth = glm::dot(world - view.position, view.forward);
      if (depth > 0.05f) sorted_.push_back({depth, e, &p});
    }
  if (sorted_.empty()) return;
  // Covering particles must be blended over what lies behind them, so the farthest come first.
  std::sort(sorted_.begin(), sorted_.end(), [](const Sorted& a, const Sorted& b) { return a.depth > b.depth; });

  vertices_.clear();
  vertices_.reserve(sorted_.size() * 4);
  for (const Sorted& s : sorted_) {
    const ParticleSimulator::Emitter& e = *s.emitter;
    const Particle& p = *s.particle;
    const ParticleLook& kind = ParticleLookOf(e.system->kind);
    const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
    const glm::vec4 tint = glm::mix(kind.startColor, kind.endColor, t) * e.system->color;
    // The clamp stops a growth below -1 from turning the quad inside out.
    const float half = 0.5f * std::max(p.size * (1.0f + kind.growth * t), 0.0f);
    // A big puff right in front of the lens would cover the view: it fades out as it nears.
    const float alpha = std::clamp(tint.a, 0.0f, 1.0f) * NearFade(s.depth, half);
    // Additive particles carry alpha 0, so the blend below leaves the background whole and adds
    // their colour to it.
    const glm::vec4 premultiplied(glm::vec3(tint) * alpha, kind.additive ? 0.0f : alpha);
    const glm::vec3 centre = e.worldSpace ? p.position : glm::vec3(e.toWorld * glm::vec4(p.position, 1.0f));
    glm::vec3 right = view.right * half, up = view.up * half;
    if (kind.stretch > 1.0f) {
      // Streaks lie along their motion, turned to face the camera as far as that allows.
      const glm::vec3 worldVelocity = e.worldSpace ? p.velocity : glm::mat3(e.toWorld) * p.velocity;
      // A particle at rest has no direction to normalise, so it takes the camera's up; one flying
      // straight along the view takes the camera's right as its width.
      const glm::vec3 along = glm::length(worldVelocity) > 1e-4f ? glm::normalize(worldVelocity) : view.up;
      glm::vec3 across = glm::cross(along, view.forward);
      across = glm::length(across) > 1e-4f ? glm::normalize(across) : view.right;
      right = across * half * 0.3f;
      up = along * half * kind.stretch * 0.3f;
    }
    // Corners run around the quad from bottom left, the order both the uvs and the index pattern
    // in EnsureCapacity rely on.
    const glm::vec3 corners[4] = {centre - right - up, centre + right - up, centre + right + up, centre - right + up};
    const float uvs[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int c = 0; c < 4; ++c)
      vertices_.push_back({{corners[c].x, corners[c].y, corners[c].z},
                           {uvs[c][0], uvs[c][1]},
                           {premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a}});
  }

  // Has to precede the draw, which reads six indices per quad, and the vertex upload, since
  // growing ends with no vertex array bound.
  EnsureCapacity(sorted_.size());
  quads_.SetVertices(vertices_.data(), vertices_.size() * sizeof(Vertex), GL_STREAM_DRAW);
  program_.Use();
  program_.Set("uViewProjection", view.viewProjection);
  program_.Set("uCameraPosition", view.position);
  program_.Set("uFog", glm::vec3(look.fogStart, look.fogEnd, look.fog ? 1.0f : 0.0f));
  sprite_.Bind(0);
  glEnable(GL_DEPTH_TEST);
  // Opaque things still hide particles, but particles write no depth and so cannot cut holes in
  // each other; writing is turned back on after the draw.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  DriverCall([&] { glDrawElements(GL_TRIANGLES, GLsizei(sorted_.size() * 6), GL_UNSIGNED_INT, nullptr); });
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  VertexArray::Unbind();
}

}  // namespace engine::desktop
