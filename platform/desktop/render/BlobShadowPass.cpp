#include "platform/desktop/render/BlobShadowPass.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/desktop/gl/DriverAllocations.h"
#include "platform/scene/Renderers.h"

namespace engine::desktop {
namespace {

constexpr const char* kVertex = R"(
uniform mat4 uViewProjection;
uniform mat4 uPlacement;
out vec2 vCorner;
void main() {
  vCorner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) * 2.0 - 1.0;
  gl_Position = uViewProjection * (uPlacement * vec4(vCorner.x, 0.0, vCorner.y, 1.0));
}
)";

// Darkest in the middle, gone at the rim.
constexpr const char* kFragment = R"(
in vec2 vCorner;
uniform float uDarkness;
out vec4 fragColor;
void main() {
  float fade = 1.0 - smoothstep(0.55, 1.0, length(vCorner));
  fragColor = vec4(0.0, 0.0, 0.0, uDarkness * fade);
}
)";

/// Lifted off the ground by this much (m) so the road does not hide it.
constexpr float kLift = 0.05f;

/// The blob's square on the ground: at the object's origin, turned with its heading only (the
/// ground does not tilt with the truck).
glm::mat4 Placement(const BlobShadow& blob) {
  const Transform& t = blob.transform();
  glm::vec3 forward = t.forward();
  forward.y = 0.0f;
  forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : glm::vec3(0, 0, 1);
  const glm::vec3 right(forward.z, 0.0f, -forward.x);
  const glm::vec3 p = t.position();
  glm::mat4 m(1.0f);
  m[0] = glm::vec4(right * (blob.size.x * 0.5f), 0.0f);
  m[1] = glm::vec4(0, 1, 0, 0);
  m[2] = glm::vec4(forward * (blob.size.y * 0.5f), 0.0f);
  m[3] = glm::vec4(p.x, p.y + kLift, p.z, 1.0f);
  return m;
}

}  // namespace

BlobShadowPass::BlobShadowPass() : program_("blob", kVertex, kFragment) {}

int BlobShadowPass::Draw(const CameraView& view, const Frustum& frustum, const std::vector<const BlobShadow*>& blobs) {
  int drawn = 0;
  bool begun = false;
  for (const BlobShadow* blob : blobs) {
    const float radius = 0.5f * std::max(blob->size.x, blob->size.y);
    if (blob->darkness <= 0.0f || !frustum.Sees(blob->transform().position(), radius)) continue;
    if (!begun) {
      begun = true;
      program_.Use();
      program_.Set("uViewProjection", view.viewProjection);
      glEnable(GL_DEPTH_TEST);
      glDepthMask(GL_FALSE);
      glDisable(GL_CULL_FACE);
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      quad_.Bind();
    }
    program_.Set("uPlacement", Placement(*blob));
    program_.Set("uDarkness", std::min(blob->darkness, 1.0f));
    DriverCall([] { glDrawArrays(GL_TRIANGLE_STRIP, 0, 4); });
    ++drawn;
  }
  if (begun) {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
  }
  return drawn;
}

}  // namespace engine::desktop
