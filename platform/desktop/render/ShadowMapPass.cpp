#include "platform/desktop/render/ShadowMapPass.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/desktop/gl/GpuCache.h"
#include "platform/scene/Renderers.h"

namespace engine::desktop {
namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uSunViewProjection;
void main() { gl_Position = uSunViewProjection * (uModel * vec4(aPosition, 1.0)); }
)";

constexpr const char* kFragment = R"(
void main() {}
)";

/// How far up the sun's camera stands from the middle of the map, and the depth it sees.
constexpr float kSunDistance = 100.0f;
constexpr float kDepthRange = 200.0f;
/// Casters bigger than this are ground, not things on it.
constexpr float kLargestCaster = 60.0f;
/// How far (m) below its caster a shadow is still drawn: a truck at the top of a big jump.
constexpr float kShadowDrop = 12.0f;

/// The sun's eye looking down at `focus`.
glm::mat4 SunView(const glm::vec3& focus, const glm::vec3& towardsSun) {
  const glm::vec3 up = std::abs(towardsSun.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  return glm::lookAt(focus + towardsSun * kSunDistance, focus, up);
}

/// The sun's view and projection over the square around the focus, moved by less than a texel
/// so the map's texels stay put on the ground as the camera drives (no crawling edges).
glm::mat4 SunViewProjection(const glm::mat4& view, int size) {
  const float h = ShadowMapPass::kHalfExtent;
  glm::mat4 projection = glm::ortho(-h, h, -h, h, 1.0f, kDepthRange);
  const glm::vec4 origin = projection * view * glm::vec4(0, 0, 0, 1) * (float(size) * 0.5f);
  const glm::vec2 snap = (glm::round(glm::vec2(origin)) - glm::vec2(origin)) * (2.0f / float(size));
  projection[3][0] += snap.x;
  projection[3][1] += snap.y;
  return projection * view;
}

/// Clip space (-1..1) to texture space (0..1), depth included.
const glm::mat4 kClipToTexture = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));

}  // namespace

ShadowMapPass::ShadowMapPass() : program_("shadow", kVertex, kFragment) {}

ShadowMapPass::~ShadowMapPass() {
  glDeleteFramebuffers(1, &fbo_);
  glDeleteTextures(1, &depth_);
}

bool ShadowMapPass::Resize(int size) {
  if (size == size_) return complete_;
  size_ = size;
  if (!depth_) glGenTextures(1, &depth_);
  glBindTexture(GL_TEXTURE_2D, depth_);
  // Sixteen bits resolve 3 mm over the sun's 200 m of depth, finer than the slope offset below,
  // and halve what the rasteriser writes and the lookups read.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
  // Compared in the sampler, four texels blended: soft-edged shadows from one fetch.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  // Beyond the map's edge nothing is in shadow.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
  const float farthest[4] = {1, 1, 1, 1};
  glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, farthest);
  if (!fbo_) glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  return complete_;
}

ShadowView ShadowMapPass::Draw(const CameraView& view, const Sun& sun, const std::vector<DrawItem>& items, int size,
                               GpuCache& cache) {
  casters_ = 0;
  const float sunLength = glm::length(sun.towardsLight);
  // A sun under the horizon or without light throws no shadow worth a pass.
  if (size <= 0 || sunLength < 1e-4f || sun.towardsLight.y <= 0.05f * sunLength || glm::length(sun.color) < 1e-3f)
    return {};
  if (!Resize(size)) return {};
  const glm::vec3 towardsSun = sun.towardsLight / sunLength;
  const glm::vec3 focus = view.position + view.forward * kAhead;
  const glm::mat4 sunView = SunView(focus, towardsSun);
  const glm::mat4 sunViewProjection = SunViewProjection(sunView, size);
  ShadowReach reach(sunView);

  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, size, size);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  // Both faces, pushed back a little by their slope: no speckled self-shadow on lit faces.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 4.0f);
  program_.Use();
  program_.Set("uSunViewProjection", sunViewProjection);
  DrawCasters(focus, items, cache, reach);
  glDisable(GL_POLYGON_OFFSET_FILL);
  reach.Finish(kShadowDrop / towardsSun.y, focus, kHalfExtent);

  ShadowView out;
  out.texture = depth_;
  out.worldToMap = kClipToTexture * sunViewProjection;
  out.texel = 1.0f / float(size);
  out.reach = reach;
  return out;
}

void ShadowMapPass::DrawCasters(const glm::vec3& focus, const std::vector<DrawItem>& items, GpuCache& cache,
                                ShadowReach& shadows) {
  const float reach = kHalfExtent * 1.5f;
  const auto near = [&](const glm::vec3& centre, float radius) { return glm::length(centre - focus) < reach + radius; };
  for (const DrawItem& item : items) {
    if (!item.renderer->castShadows || item.radius > kLargestCaster || !near(item.centre, item.radius)) continue;
    const Material* m = item.material ? item.material->get() : nullptr;
    if (m && m->transparent()) continue;  // glass and bubbles let the light through
    const GpuMesh* mesh = cache.MeshFor(*item.mesh);
    if (!mesh) continue;
    program_.Set("uModel", item.model);
    mesh->Draw();
    shadows.AddCaster(item.centre, item.radius);
    ++casters_;
  }
}

}  // namespace engine::desktop
