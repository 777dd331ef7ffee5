#include "platform/desktop/render/MeshPass.h"

#include <algorithm>
#include <string>

#include "platform/desktop/gl/GpuCache.h"
#include "platform/scene/Material.h"

namespace engine::desktop {
namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
#if FOG
out vec3 vWorld;
#endif
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
#if FOG
  vWorld = world.xyz;
#endif
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";

// Main texture (tiled and offset) times the material colour and the vertex tint; the decal
// (mud, stickers) laid over it by its own alpha; Lambert sun plus ambient; linear distance fog.
// Fog and decal are compiled in only where they are used: a software rasteriser pays for every
// interpolated value and every instruction, on every pixel.
constexpr const char* kFragment = R"(
#if FOG
in vec3 vWorld;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFog;  // start, end
#endif
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uMainTex;
#if DECAL
uniform sampler2D uDecalTex;
uniform vec2 uDecalOffset;
#endif
uniform vec4 uColor;
uniform vec4 uMainTransform;  // scale xy, offset zw
uniform float uUnlit;
uniform float uEmission;
uniform vec3 uTowardsLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
  vec4 base = texture(uMainTex, vUv * uMainTransform.xy + uMainTransform.zw) * uColor * vColor;
#if DECAL
  vec4 decal = texture(uDecalTex, vUv + uDecalOffset);
  base.rgb = mix(base.rgb, decal.rgb, decal.a);
#endif
  vec3 n = normalize(vNormal);
  float diffuse = max(dot(n, uTowardsLight), 0.0);
  vec3 lit = base.rgb * (uAmbient + uLightColor * diffuse) + base.rgb * uEmission;
  vec3 color = mix(lit, base.rgb, uUnlit);
#if FOG
  float fog = clamp((distance(vWorld, uCameraPosition) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
  color = mix(color, uFogColor, fog);
#endif
  fragColor = vec4(color, base.a);
}
)";

std::string Defines(bool fog, bool decal) {
  return std::string("#define FOG ") + (fog ? "1" : "0") + "\n#define DECAL " + (decal ? "1" : "0") + "\n";
}

std::unique_ptr<GlProgram> MakeVariant(bool fog, bool decal) {
  auto program = std::make_unique<GlProgram>("mesh", kVertex, kFragment, Defines(fog, decal));
  program->Use();
  program->Set("uMainTex", 0);
  if (decal) program->Set("uDecalTex", 1);
  return program;
}

}  // namespace

// The plain variant is made at once, so a driver that cannot compile it stops the renderer at
// its start, not in the middle of a frame.
MeshPass::MeshPass() : fallback_(Material::Make("default", glm::vec4(0.8f))) {
  programs_[0][0] = MakeVariant(false, false);
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_.Upload(1, 1, white, true, false);
}

void MeshPass::Begin(const CameraView& view, const SceneLook& look) {
  fog_ = look.fog;
  view_ = &view;
  look_ = &look;
  for (auto& row : viewSet_) row[0] = row[1] = false;
  current_ = nullptr;
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(kFrontFaceWinding);
}

GlProgram& MeshPass::Program(bool decal) {
  std::unique_ptr<GlProgram>& program = programs_[fog_ ? 1 : 0][decal ? 1 : 0];
  if (!program) program = MakeVariant(fog_, decal);
  bool& viewSet = viewSet_[fog_ ? 1 : 0][decal ? 1 : 0];
  if (!viewSet) {
    viewSet = true;
    program->Use();
    program->Set("uViewProjection", view_->viewProjection);
    program->Set("uTowardsLight", look_->sun.towardsLight);
    program->Set("uLightColor", look_->sun.color);
    program->Set("uAmbient", look_->ambient);
    if (fog_) {
      program->Set("uCameraPosition", view_->position);
      program->Set("uFogColor", look_->fogColor);
      program->Set("uFog", glm::vec2(look_->fogStart, look_->fogEnd));
    }
    current_ = program.get();
  }
  return *program;
}

void MeshPass::UseMaterial(const Material* material, GpuCache& cache) {
  if (!material) material = fallback_.get();
  // Both are fetched before either is bound: a first upload binds to the active unit.
  const GpuTexture* main = cache.TextureFor(material->mainTexture());
  const GpuTexture* decal = cache.TextureFor(material->GetTexture(kDecalTex));
  GlProgram* program = &Program(decal != nullptr);
  if (program != current_) {
    program->Use();
    current_ = program;
  }
  program->Set("uColor", material->color());
  program->Set("uMainTransform", glm::vec4(material->textureScale(), material->mainTextureOffset()));
  program->Set("uUnlit", material->unlit() ? 1.0f : 0.0f);
  program->Set("uEmission", material->emission());
  (main ? *main : white_).Bind(0);
  if (decal) {
    decal->Bind(1);
    program->Set("uDecalOffset", material->GetTextureOffset(kDecalTex));
  }
}

void MeshPass::SetModel(const glm::mat4& model) {
  current_->Set("uModel", model);
  const glm::mat3 linear(model);
  current_->Set("uNormalMatrix", glm::transpose(glm::inverse(linear)));
  // A mirrored object (negative scale) turns its winding around too.
  glFrontFace(glm::determinant(linear) < 0.0f ? (kFrontFaceWinding == GL_CW ? GL_CCW : GL_CW) : kFrontFaceWinding);
}

void MeshPass::DrawItems(const std::vector<const DrawItem*>& visible, GpuCache& cache) {
  const Material* current = nullptr;
  bool first = true;
  for (const DrawItem* item : visible) {
    const Material* m = item->material ? item->material->get() : nullptr;
    if (first || m != current) UseMaterial(m, cache);
    first = false;
    current = m;
    SetModel(item->model);
    if (const GpuMesh* mesh = cache.MeshFor(*item->mesh)) {
      mesh->Draw();
      ++drawCalls_;
    }
  }
}

void MeshPass::DrawOpaque(const CameraView& view, const Frustum& frustum, const std::vector<DrawItem>& items,
                          const StaticBatcher& batcher, const SceneLook& look, GpuCache& cache) {
  // Near things first, so the depth test turns away the pixels they hide before those are
  // shaded (a software rasteriser spends its time shading). Huge things -- the road, the
  // ground -- go last, the smaller first: each lies on top of the next.
  opaque_.clear();
  const auto key = [&](const glm::vec3& centre, float radius) {
    return radius > kHugeRadius ? 1e9f + radius : glm::length(centre - view.position);
  };
  for (const auto& batch : batcher.batches())
    if (batch->gpu && frustum.Sees(batch->centre, batch->radius))
      opaque_.push_back({key(batch->centre, batch->radius), batch->material.get(), batch->gpu.get(), nullptr});
  for (const DrawItem& item : items) {
    const Material* m = item.material ? item.material->get() : nullptr;
    if ((!m || !m->transparent()) && frustum.Sees(item.centre, item.radius))
      opaque_.push_back({key(item.centre, item.radius), m, nullptr, &item});
  }
  std::sort(opaque_.begin(), opaque_.end(), [](const Opaque& a, const Opaque& b) { return a.key < b.key; });

  Begin(view, look);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  const Material* current = nullptr;
  bool first = true;
  for (const Opaque& o : opaque_) {
    const GpuMesh* mesh = o.batch ? o.batch : cache.MeshFor(*o.item->mesh);
    if (!mesh) continue;
    if (first || o.material != current) UseMaterial(o.material, cache);
    first = false;
    current = o.material;
    SetModel(o.item ? o.item->model : glm::mat4(1.0f));  // batches are merged in world space
    mesh->Draw();
    ++drawCalls_;
  }
}

void MeshPass::DrawTransparent(const CameraView& view, const Frustum& frustum, const std::vector<DrawItem>& items,
                               const SceneLook& look, GpuCache& cache) {
  visible_.clear();
  for (const DrawItem& item : items) {
    const Material* m = item.material ? item.material->get() : nullptr;
    if (m && m->transparent() && frustum.Sees(item.centre, item.radius)) visible_.push_back(&item);
  }
  if (visible_.empty()) return;
  const auto distance = [&](const DrawItem* d) { return glm::dot(d->centre - view.position, view.forward); };
  std::stable_sort(visible_.begin(), visible_.end(),
                   [&](const DrawItem* a, const DrawItem* b) { return distance(a) > distance(b); });
  Begin(view, look);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  DrawItems(visible_, cache);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace engine::desktop
