#include "platform/desktop/render/SkyPass.h"

#include "platform/desktop/gl/DriverAllocations.h"
#include "platform/desktop/gl/GpuCache.h"
#include "platform/scene/Material.h"

namespace engine::desktop {
namespace {

// One triangle that covers the screen at the far plane. The view ray is worked out per corner
// and interpolated (a ray varies linearly across the screen), so each pixel only normalises it.
constexpr const char* kVertex = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
out vec3 vRay;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vec2 ndc = corner * 2.0 - 1.0;
  vec4 far = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
  vRay = far.xyz / far.w - uCameraPosition;
  gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

constexpr const char* kFragment = R"(
in vec3 vRay;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform float uHasGradient;
uniform sampler2D uGradient;
out vec4 fragColor;
void main() {
  float up = normalize(vRay).y;
  vec3 color;
  if (up < 0.0) {
    color = mix(uHorizon, uGround, clamp(-up * 4.0, 0.0, 1.0));
  } else if (uHasGradient > 0.5) {
    color = texture(uGradient, vec2(0.5, 1.0 - up)).rgb;
  } else {
    color = mix(uHorizon, uZenith, sqrt(up));
  }
  fragColor = vec4(color, 1.0);
}
)";

}  // namespace

SkyPass::SkyPass() : program_("sky", kVertex, kFragment) {
  program_.Use();
  program_.Set("uGradient", 0);
}

void SkyPass::Draw(const CameraView& view, const Material& skybox, const SceneLook& look, GpuCache& cache) {
  const glm::vec3 zenith = glm::vec3(skybox.color());
  // Without a gradient texture the horizon is a paler zenith, or the fog where there is fog.
  const glm::vec3 horizon = look.fog ? look.fogColor : glm::mix(zenith, glm::vec3(1.0f), 0.55f);
  program_.Use();
  program_.Set("uInverseViewProjection", glm::inverse(view.viewProjection));
  program_.Set("uCameraPosition", view.position);
  program_.Set("uZenith", zenith);
  program_.Set("uHorizon", horizon);
  program_.Set("uGround", glm::mix(horizon, glm::vec3(0.25f, 0.24f, 0.22f), 0.6f));
  const GpuTexture* gradient = cache.TextureFor(skybox.mainTexture());
  program_.Set("uHasGradient", gradient ? 1.0f : 0.0f);
  if (gradient) gradient->Bind(0);
  // Drawn after the opaque scene, at the far plane: only pixels nothing else covers are shaded.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  triangle_.Bind();
  DriverCall([] { glDrawArrays(GL_TRIANGLES, 0, 3); });
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
}

}  // namespace engine::desktop
