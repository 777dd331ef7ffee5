#include "platform/desktop/render/SkyPass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/desktop/gl/DriverAllocations.h"
#include "platform/desktop/gl/GpuCache.h"
#include "platform/scene/Material.h"
#include "platform/scene/RenderSettings.h"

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

// The painted cube along the view ray: no need to normalise it for a cube lookup.
constexpr const char* kShowFragment = R"(
in vec3 vRay;
uniform samplerCube uSky;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uSky, vRay).rgb, 1.0); }
)";

constexpr const char* kFragment = R"(
in vec3 vRay;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform float uHasGradient;
uniform sampler2D uGradient;
uniform sampler2D uClouds;
uniform sampler2D uHills;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec4 uCloud;  // colour, cover
uniform vec4 uHill;   // colour, height
uniform float uJagged;
uniform float uNight;
out vec4 fragColor;

float Hash(vec3 p) { return fract(sin(dot(p, vec3(12.9898, 78.233, 37.719))) * 43758.5453); }

vec3 Gradient(float up) {
  if (up < 0.0) return mix(uHorizon, uGround, clamp(-up * 4.0, 0.0, 1.0));
  if (uHasGradient > 0.5) return texture(uGradient, vec2(0.5, 1.0 - up)).rgb;
  return mix(uHorizon, uZenith, sqrt(up));
}

// The open sky above the hills: sun or moon, stars, clouds.
vec3 Heavens(vec3 d, vec3 color) {
  float cover = uCloud.a;
  float toSun = max(dot(d, uSunDirection), 0.0);
  vec3 disc = uNight > 0.5 ? vec3(0.92, 0.94, 1.0) : vec3(1.0, 0.97, 0.88);
  float size = uNight > 0.5 ? 0.99965 : 0.99975;
  float glow = pow(toSun, uNight > 0.5 ? 200.0 : 14.0) * (uNight > 0.5 ? 0.25 : 0.45);
  color += uSunColor * glow * (1.0 - 0.8 * cover);
  color = mix(color, disc * 1.2, smoothstep(size - 0.00012, size, toSun) * (1.0 - 0.9 * cover));
  if (uNight > 0.5) {
    float star = step(0.9975, Hash(floor(d * 260.0))) * smoothstep(0.02, 0.2, d.y);
    color += vec3(star * 0.85 * (1.0 - cover));
  }
  if (cover > 0.0) {
    vec2 p = d.xz / (d.y + 0.1) * 0.22;
    float n = texture(uClouds, p).r;
    float c = smoothstep(1.0 - cover, 1.0 - cover + 0.3, n) * smoothstep(0.0, 0.1, d.y);
    float lit = 0.78 + 0.22 * n + 0.25 * pow(toSun, 6.0);
    color = mix(color, uCloud.rgb * lit, c * 0.92);
    color = mix(color, uCloud.rgb * 0.9, cover * cover * 0.5);  // overcast greys the whole sky
  }
  return color;
}

void main() {
  vec3 d = normalize(vRay);
  float up = d.y;
  vec3 color = Gradient(up);
  if (uHill.a > 0.0) {
    float around = atan(d.z, d.x) * 0.15915494 + 0.5;
    vec2 h = texture(uHills, vec2(around, 0.5)).rg;
    float far = uHill.a * (0.35 + 0.65 * h.g);
    float near = uHill.a * 0.55 * (0.25 + 0.75 * h.r);
    if (up < near) {
      // The nearer range: darker, its tops catching a little light.
      float top = smoothstep(near - 0.01, near, up);
      fragColor = vec4(mix(mix(uHill.rgb, uHorizon, 0.3), uHorizon, top * 0.2), 1.0);
      return;
    }
    if (up < far) {
      float cap = uJagged * smoothstep(far - 0.025, far - 0.005, up);  // snow or light on the peaks
      fragColor = vec4(mix(mix(uHill.rgb, uHorizon, 0.6), mix(vec3(0.95), uHorizon, 0.35), cap), 1.0);
      return;
    }
  }
  fragColor = vec4(up > 0.0 ? Heavens(d, color) : color, 1.0);
}
)";

std::uint32_t Mix(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  return x ^ (x >> 16);
}

float Lattice(int x, int y, int period, std::uint32_t seed) {
  const auto wrap = [period](int v) { return std::uint32_t(((v % period) + period) % period); };
  return float(Mix(wrap(x) * 73856093u ^ wrap(y) * 19349663u ^ seed) & 0xFFFFu) / 65535.0f;
}

/// Smooth value noise that tiles every `period` lattice cells.
float Noise(float x, float y, int period, std::uint32_t seed) {
  const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  float fx = x - float(x0), fy = y - float(y0);
  fx = fx * fx * (3.0f - 2.0f * fx);
  fy = fy * fy * (3.0f - 2.0f * fy);
  const float a = Lattice(x0, y0, period, seed), b = Lattice(x0 + 1, y0, period, seed);
  const float c = Lattice(x0, y0 + 1, period, seed), d = Lattice(x0 + 1, y0 + 1, period, seed);
  return (a + (b - a) * fx) * (1.0f - fy) + (c + (d - c) * fx) * fy;
}

float Fractal(float x, float y, int period, std::uint32_t seed, int octaves) {
  float sum = 0.0f, weight = 0.5f, total = 0.0f;
  for (int o = 0; o < octaves; ++o) {
    sum += weight * Noise(x, y, period, seed + std::uint32_t(o) * 977u);
    total += weight;
    x *= 2.0f, y *= 2.0f, period *= 2, weight *= 0.5f;
  }
  return sum / total;
}

std::vector<std::uint8_t> CloudTexels(int size) {
  std::vector<std::uint8_t> px(std::size_t(size * size * 4));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float n = Fractal(float(x) / float(size) * 6.0f, float(y) / float(size) * 6.0f, 6, 7u, 5);
      const auto v = std::uint8_t(std::clamp((n - 0.2f) / 0.6f, 0.0f, 1.0f) * 255.0f);
      std::uint8_t* p = &px[std::size_t((y * size + x) * 4)];
      p[0] = p[1] = p[2] = v;
      p[3] = 255;
    }
  return px;
}

std::vector<std::uint8_t> HillTexels(int width) {
  std::vector<std::uint8_t> px(std::size_t(width * 4));
  for (int x = 0; x < width; ++x) {
    const float u = float(x) / float(width);
    const float near = Fractal(u * 24.0f, 0.5f, 24, 31u, 4), far = Fractal(u * 10.0f, 3.5f, 10, 57u, 5);
    std::uint8_t* p = &px[std::size_t(x * 4)];
    p[0] = std::uint8_t(std::clamp(near, 0.0f, 1.0f) * 255.0f);
    p[1] = std::uint8_t(std::clamp(far * far * 1.6f, 0.0f, 1.0f) * 255.0f);
    p[2] = 0;
    p[3] = 255;
  }
  return px;
}

/// Texels along each side of a cube face: a face spans 90 degrees, about as many pixels as a
/// 1280-wide view gives that angle, so the hills' edges stay sharp.
constexpr int kCubeSize = 1024;

/// Where each cube face looks and which way is up on it, in the order of the GL faces.
struct Face {
  glm::vec3 forward, up;
};
constexpr Face kFaces[6] = {{{1, 0, 0}, {0, -1, 0}}, {{-1, 0, 0}, {0, -1, 0}}, {{0, 1, 0}, {0, 0, 1}},
                            {{0, -1, 0}, {0, 0, -1}}, {{0, 0, 1}, {0, -1, 0}}, {{0, 0, -1}, {0, -1, 0}}};

}  // namespace

SkyPass::SkyPass() : paint_("sky", kVertex, kFragment), show_("sky cube", kVertex, kShowFragment) {
  constexpr int kCloudSize = 256, kHillWidth = 1024;
  const auto clouds = CloudTexels(kCloudSize);
  clouds_.Upload(kCloudSize, kCloudSize, clouds.data(), true, true);
  const auto hills = HillTexels(kHillWidth);
  hills_.Upload(kHillWidth, 1, hills.data(), true, true);
  paint_.Use();
  paint_.Set("uGradient", 0);
  paint_.Set("uClouds", 1);
  paint_.Set("uHills", 2);
  show_.Use();
  show_.Set("uSky", 0);

  glGenTextures(1, &cube_);
  glBindTexture(GL_TEXTURE_CUBE_MAP, cube_);
  for (int f = 0; f < 6; ++f)
    glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + GLenum(f), 0, GL_RGBA8, kCubeSize, kCubeSize, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
    glTexParameteri(GL_TEXTURE_CUBE_MAP, wrap, GL_CLAMP_TO_EDGE);
  glEnable(GL_TEXTURE_CUBE_MAP_SEAMLESS);  // no seams along the faces' edges
  glGenFramebuffers(1, &fbo_);
}

SkyPass::~SkyPass() {
  glDeleteFramebuffers(1, &fbo_);
  glDeleteTextures(1, &cube_);
}

void SkyPass::Paint(const Key& key, const GpuTexture* gradient) {
  GLint framebuffer = 0, viewport[4] = {};
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  glGetIntegerv(GL_VIEWPORT, viewport);
  const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);

  paint_.Use();
  paint_.Set("uCameraPosition", glm::vec3(0.0f));
  paint_.Set("uZenith", key.zenith);
  paint_.Set("uHorizon", key.horizon);
  paint_.Set("uGround", key.ground);
  paint_.Set("uSunDirection", key.sunDirection);
  paint_.Set("uSunColor", key.sunColor);
  paint_.Set("uCloud", key.cloud);
  paint_.Set("uHill", key.hill);
  paint_.Set("uJagged", key.jagged);
  paint_.Set("uNight", key.night);
  paint_.Set("uHasGradient", gradient ? 1.0f : 0.0f);
  if (gradient) gradient->Bind(0);
  clouds_.Bind(1);
  hills_.Bind(2);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, kCubeSize, kCubeSize);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  const glm::mat4 projection = glm::perspective(glm::radians(90.0f), 1.0f, 0.1f, 10.0f);
  triangle_.Bind();
  for (int f = 0; f < 6; ++f) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + GLenum(f), cube_, 0);
    const glm::mat4 view = glm::lookAt(glm::vec3(0.0f), kFaces[f].forward, kFaces[f].up);
    paint_.Set("uInverseViewProjection", glm::inverse(projection * view));
    DriverCall([] { glDrawArrays(GL_TRIANGLES, 0, 3); });
  }
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  if (scissor) glEnable(GL_SCISSOR_TEST);
  key_ = key;
  painted_ = true;
  ++paints_;
}

void SkyPass::Draw(const CameraView& view, const Material& skybox, const SkyDetail& detail, const SceneLook& look,
                   GpuCache& cache) {
  Key key;
  key.zenith = glm::vec3(skybox.color());
  // Without a gradient texture the horizon is a paler zenith, or the fog where there is fog.
  key.horizon = look.fog ? look.fogColor : glm::mix(key.zenith, glm::vec3(1.0f), 0.55f);
  key.ground = glm::mix(key.horizon, glm::vec3(0.25f, 0.24f, 0.22f), 0.6f);
  const float sunLength = glm::length(look.sun.towardsLight);
  key.sunDirection = sunLength > 1e-6f ? look.sun.towardsLight / sunLength : glm::vec3(0, 1, 0);
  key.sunColor = look.sun.color;
  key.cloud = glm::vec4(detail.cloudColor, std::clamp(detail.cloudCover, 0.0f, 1.0f));
  key.hill = glm::vec4(detail.hillColor, std::clamp(detail.hillHeight, 0.0f, 0.5f));
  key.jagged = std::clamp(detail.hillJaggedness, 0.0f, 1.0f);
  key.night = detail.night ? 1.0f : 0.0f;
  const GpuTexture* gradient = cache.TextureFor(skybox.mainTexture());
  key.gradient = gradient ? gradient->name() : 0;
  key.gradientVersion = gradient ? gradient->uploadedVersion() : 0;
  if (!painted_ || !(key == key_)) Paint(key, gradient);

  show_.Use();
  show_.Set("uInverseViewProjection", glm::inverse(view.viewProjection));
  show_.Set("uCameraPosition", view.position);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_CUBE_MAP, cube_);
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
