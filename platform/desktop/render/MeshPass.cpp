/*
 * Draws meshes with shader variants picked by what each draw needs. DrawOpaque gathers batched
 * scenery and single items into one list, sorts it and passes each entry to DrawOne, while
 * DrawTransparent orders its items far to near for DrawItems. Both call Begin first, then choose a
 * material and then a model, and that order matters because each step writes to the program the
 * one before it selected. Begin keeps pointers to the view and the look, so both must outlive the
 * pass.
 */
#include "platform/desktop/render/MeshPass.h"

#include <algorithm>
#include <string>

#include "platform/desktop/gl/GpuCache.h"
#include "platform/desktop/render/SceneryShare.h"
#include "platform/scene/Material.h"

namespace engine::desktop {
namespace {

// Lit per vertex -- the sky-to-ground ambient, the sun and its highlight, in linear light
// (colours squared in, the square root out: a cheap gamma of 2) -- so each pixel only looks up
// its texture and, where there is one, the shadow map: a software rasteriser pays for every
// instruction on every pixel. The lamps and headlights of the dark are lit per pixel, their
// pools being smaller than the ground's triangles.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec4 uColor;
uniform vec4 uMainTransform;  // scale xy, offset zw
uniform float uUnlit;
uniform float uEmission;
uniform float uSpecular;
uniform float uShininess;
uniform vec3 uTowardsLight;
uniform vec3 uSunColor;       // linear
uniform vec3 uSkyAmbient;     // linear
uniform vec3 uGroundAmbient;  // linear
#if SHADOW
uniform mat4 uWorldToShadow;
out vec3 vShadow;
out vec3 vSun;
#endif
#if SPECULAR
out vec3 vShine;
#endif
#if FOG || LIGHTS
out vec3 vWorld;
#endif
#if LIGHTS
out vec3 vNormal;
#endif
#if DECAL
uniform vec2 uDecalOffset;
out vec2 vDecalUv;
#endif
out vec3 vLight;
out vec4 vTint;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 n = normalize(uNormalMatrix * aNormal);
  float sun = max(dot(n, uTowardsLight), 0.0) * (1.0 - uUnlit);
  vec3 ambient = mix(mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5), vec3(1.0), uUnlit) + uEmission;
#if SHADOW
  vShadow = (uWorldToShadow * world).xyz;
  vSun = uSunColor * sun;
  vLight = ambient;
#else
  vLight = ambient + uSunColor * sun;
#endif
#if SPECULAR
  vec3 toEye = normalize(uCameraPosition - world.xyz);
  vShine = uSunColor * (sign(sun) * uSpecular * pow(max(dot(n, normalize(uTowardsLight + toEye)), 0.0), uShininess));
#endif
#if FOG || LIGHTS
  vWorld = world.xyz;
#endif
#if LIGHTS
  vNormal = n * (1.0 - uUnlit);
#endif
  vTint = uColor * aColor;
  vUv = aUv * uMainTransform.xy + uMainTransform.zw;
#if DECAL
  vDecalUv = aUv + uDecalOffset;
#endif
  gl_Position = uViewProjection * world;
}
)";

// The main texture times the tint; the decal (mud, stickers) laid over it by its own alpha;
// then the light, the lamps, linear distance fog.
constexpr const char* kFragment = R"(
#if FOG
uniform vec3 uFogColor;
uniform vec2 uFog;  // start, end
#endif
#if FOG || LIGHTS
uniform vec3 uCameraPosition;
in vec3 vWorld;
#endif
uniform sampler2D uMainTex;
#if DECAL
uniform sampler2D uDecalTex;
in vec2 vDecalUv;
#endif
#if SHADOW
uniform sampler2DShadow uShadowMap;
in vec3 vShadow;
in vec3 vSun;
#endif
#if SPECULAR
in vec3 vShine;
#endif
#if LIGHTS
in vec3 vNormal;
uniform int uLightCount;
uniform vec4 uLightPosition[MAX_LIGHTS];   // xyz, w: 1 / range
uniform vec4 uLightColor[MAX_LIGHTS];      // rgb linear, w: cosine of the cone's half angle
uniform vec3 uLightDirection[MAX_LIGHTS];
#endif
in vec3 vLight;
in vec4 vTint;
in vec2 vUv;
out vec4 fragColor;
void main() {
  vec4 base = texture(uMainTex, vUv) * vTint;
#if DECAL
  vec4 decal = texture(uDecalTex, vDecalUv);
  base.rgb = mix(base.rgb, decal.rgb, decal.a);
#endif
  vec3 light = vLight;
  vec3 shine = vec3(0.0);
#if SHADOW
  float lit = texture(uShadowMap, vec3(vShadow.xy, min(vShadow.z, 1.0)));
  light += vSun * lit;
#if SPECULAR
  shine = vShine * lit;
#endif
#elif SPECULAR
  shine = vShine;
#endif
#if LIGHTS
  vec3 n = vNormal;
  for (int i = 0; i < uLightCount; ++i) {
    vec3 d = uLightPosition[i].xyz - vWorld;
    float dist = length(d);
    vec3 l = d / max(dist, 0.001);
    float fade = clamp(1.0 - dist * uLightPosition[i].w, 0.0, 1.0);
    float cone = smoothstep(uLightColor[i].w, uLightColor[i].w + 0.08, dot(-l, uLightDirection[i]));
    light += uLightColor[i].rgb * (fade * fade * cone * max(dot(n, l), 0.0));
  }
#endif
  vec3 color = sqrt(base.rgb * base.rgb * light + shine);
#if FOG
  float fog = clamp((distance(vWorld, uCameraPosition) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
  color = mix(color, uFogColor, fog);
#endif
  fragColor = vec4(color, base.a);
}
)";

// The bits add up to the index into programs_ and viewSet_: fog with a decal is 1 + 2 = 3, and all
// of them together are 31.
enum VariantBit : int { kFog = 1, kDecal = 2, kShadow = 4, kLights = 8, kSpecular = 16 };

// Switches that are off are defined as 0 rather than left out, because GLSL does not read an
// undefined name in #if as 0 the way C does. MAX_LIGHTS comes from the same constant that sizes
// the arrays in SetView.
std::string Defines(int variant) {
  const auto on = [&](int bit) { return (variant & bit) ? "1\n" : "0\n"; };
  return std::string("#define FOG ") + on(kFog) + "#define DECAL " + on(kDecal) + "#define SHADOW " + on(kShadow) +
         "#define LIGHTS " + on(kLights) + "#define SPECULAR " + on(kSpecular) + "#define MAX_LIGHTS " + std::to_string(kMaxLocalLights) + "\n";
}

// Compiles one variant and sets its sampler units, which the program keeps, so they need no
// setting per frame. The decal and shadow samplers exist only in the variants that declare them.
std::unique_ptr<GlProgram> MakeVariant(int variant) {
  auto program = std::make_unique<GlProgram>("mesh", kVertex, kFragment, Defines(variant));
  program->Use();
  program->Set("uMainTex", 0);
  if (variant & kDecal) program->Set("uDecalTex", 1);
  if (variant & kShadow) program->Set("uShadowMap", kShadowMapUnit);
  return program;
}

// Decodes the shader's gamma of 2: a colour of 0.5 becomes 0.25 in linear light, and the square
// root at the end of the fragment shader turns it back.
glm::vec3 Squared(const glm::vec3& c) { return c * c; }

}  // namespace

// The plain variant is made at once, so a driver that cannot compile it stops the renderer at
// its start, not in the middle of a frame.
MeshPass::MeshPass() : fallback_(Material::Make("default", glm::vec4(0.8f))) {
  programs_[0] = MakeVariant(0);
  // One white pixel takes the place of a missing main texture, since multiplying by white leaves
  // the tint as it is.
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_.Upload(1, 1, white, true, false);
}

// Starts a pass. Fog and lamps hold for the whole pass, so their bits are fixed here, while decal,
// highlight and shadow are chosen draw by draw in Program.
void MeshPass::Begin(const CameraView& view, const SceneLook& look, bool receiveShadows) {
  passBits_ = (look.fog ? kFog : 0) | (look.lightCount > 0 ? kLights : 0);
  shadows_ = receiveShadows && look.shadow.texture;
  view_ = &view;
  look_ = &look;
  // What was remembered from the last pass no longer holds: the view and look may differ, and
  // other code may have put its own program in use.
  worldModelOn_ = nullptr;
  std::fill(std::begin(viewSet_), std::end(viewSet_), false);
  current_ = nullptr;
  if (shadows_) {
    glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, look.shadow.texture);
    // Back to unit 0, so that a later bind that does not pick its unit cannot displace the shadow
    // map.
    glActiveTexture(GL_TEXTURE0);
  }
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(kFrontFaceWinding);
}

// Sends what stays the same for a whole pass. The program must already be in use, because the raw
// glUniform calls below write to whichever one is.
void MeshPass::SetView(GlProgram& program, int variant) {
  program.Set("uViewProjection", view_->viewProjection);
  program.Set("uCameraPosition", view_->position);
  program.Set("uTowardsLight", look_->sun.towardsLight);
  program.Set("uSunColor", Squared(look_->sun.color));
  // The sky half of the ambient is a little brighter than the scene's figure, the ground half
  // darker: tops read lit and undersides dark even out of the sun.
  program.Set("uSkyAmbient", Squared(look_->ambient * 1.15f));
  // The scaling comes before the squaring: an ambient of 0.5 gives 0.575 squared, about 0.33, for
  // the sky and 0.3 squared, 0.09, for the ground.
  program.Set("uGroundAmbient", Squared(look_->ambient * 0.6f));
  if (variant & kFog) {
    program.Set("uFogColor", look_->fogColor);
    program.Set("uFog", glm::vec2(look_->fogStart, look_->fogEnd));
  }
  if (variant & kShadow) program.Set("uWorldToShadow", look_->shadow.worldToMap);
  if (variant & kLights) {
    glm::vec4 position[kMaxLocalLights], colour[kMaxLocalLights];
    glm::vec3 direction[kMaxLocalLights];
    // lightCount must not exceed kMaxLocalLights, the size of these arrays and of the shader's. It
    // is at least 1 here, since Begin sets the bit only then.
    for (int i = 0; i < look_->lightCount; ++i) {
      const LocalLight& l = look_->lights[std::size_t(i)];
      // A range of 20 is sent as 0.05, so at a distance of 10 the shader's fade is 0.5 and,
      // squared, the lamp gives a quarter of its light. The range must not be zero.
      position[i] = glm::vec4(l.position, 1.0f / l.range);
      colour[i] = glm::vec4(l.color, l.cosCone);
      direction[i] = l.direction;
    }
    program.Set("uLightCount", look_->lightCount);
    glUniform4fv(program.Uniform("uLightPosition"), look_->lightCount, &position[0].x);
    glUniform4fv(program.Uniform("uLightColor"), look_->lightCount, &colour[0].x);
    glUniform3fv(program.Uniform("uLightDirection"), look_->lightCount, &direction[0].x);
  }
}

// Finds the variant for one draw, compiles it when first asked for, and sends it the view the
// first time a pass uses it. A shadow requested in a pass without a shadow map gets the variant
// without one.
GlProgram& MeshPass::Program(bool decal, bool specular, bool shadow) {
  const int variant = passBits_ | (decal ? kDecal : 0) | (specular ? kSpecular : 0) | (shadow && shadows_ ? kShadow : 0);
  std::unique_ptr<GlProgram>& program = programs_[variant];
  if (!program) program = MakeVariant(variant);
  if (!viewSet_[variant]) {
    viewSet_[variant] = true;
    program->Use();
    SetView(*program, variant);
    // SetView needed the program in use, so that is recorded here and UseMaterial does not switch
    // to it again.
    current_ = program.get();
  }
  return *program;
}

// Makes the material's variant current and sends its uniforms and textures. A null material draws
// with the grey fallback.
void MeshPass::UseMaterial(const Material* material, GpuCache& cache, bool shadow) {
  if (!material) material = fallback_.get();
  // Both are fetched before either is bound: a first upload binds to the active unit.
  const GpuTexture* main = cache.TextureFor(material->mainTexture());
  const GpuTexture* decal = cache.TextureFor(material->GetTexture(kDecalTex));
  // When the budget allows no highlights this is 0, which picks the cheaper variant just as a matt
  // material does.
  const float specular = look_->budget.specular ? material->specular() : 0.0f;
  GlProgram* program = &Program(decal != nullptr, specular > 0.0f, shadow);
  if (program != current_) {
    program->Use();
    current_ = program;
  }
  program->Set("uColor", material->color());
  program->Set("uMainTransform", glm::vec4(material->textureScale(), material->mainTextureOffset()));
  program->Set("uUnlit", material->unlit() ? 1.0f : 0.0f);
  program->Set("uEmission", material->emission());
  program->Set("uSpecular", specular);
  // pow(0, 0) is undefined in GLSL, and the base is 0 wherever the surface faces away from the
  // highlight, so the exponent stays at 1 or more.
  program->Set("uShininess", std::max(material->shininess(), 1.0f));
  (main ? *main : white_).Bind(0);
  if (decal) {
    decal->Bind(1);
    program->Set("uDecalOffset", material->GetTextureOffset(kDecalTex));
  }
}

// Needs a material chosen since Begin, which leaves current_ null.
void MeshPass::SetModel(const glm::mat4& model) {
  current_->Set("uModel", model);
  const glm::mat3 linear(model);
  // The inverse transpose keeps normals at right angles to surfaces under uneven scale: stretching
  // x by 2 multiplies a normal's x by 0.5. The vertex shader restores the length.
  current_->Set("uNormalMatrix", glm::transpose(glm::inverse(linear)));
  // A mirrored object (negative scale) turns its winding around too.
  glFrontFace(glm::determinant(linear) < 0.0f ? (kFrontFaceWinding == GL_CW ? GL_CCW : GL_CW) : kFrontFaceWinding);
}

void MeshPass::DrawItems(const std::vector<const DrawItem*>& visible, GpuCache& cache) {
  const Material* current = nullptr;
  // A null material equals the starting value of current, so without this flag a first item that
  // has none would be drawn before any program was set.
  bool first = true;
  for (const DrawItem* item : visible) {
    const Material* m = item->material ? item->material->get() : nullptr;
    if (first || m != current) UseMaterial(m, cache, false);
    first = false;
    current = m;
    SetModel(item->model);
    if (const GpuMesh* mesh = cache.MeshFor(*item->mesh)) {
      mesh->Draw();
      ++drawCalls_;
    }
  }
}

void MeshPass::Add(const Opaque& o, const glm::vec3& centre, float radius, const SceneLook& look) {
  // Only what can lie in a caster's shadow looks the shadow map up.
  opaque_.push_back(o);
  // Overwrites the false that callers put in this field.
  opaque_.back().shadowed = look.shadow.texture && look.shadow.reach.Reaches(centre, radius);
}

namespace {

/// How far (m) the camera is from a cluster: from its square for the things on the ground, so
/// the trunks, crowns and roofs of one square thin alike; from its bounding sphere for the ground.
float DistanceTo(const StaticBatcher::Cluster& c, const glm::vec3& eye) {
  // A sphere of radius 30 whose centre is 100 away gives 70, and an eye inside it gives 0.
  if (c.ground) return std::max(glm::length(c.centre - eye) - c.radius, 0.0f);
  const glm::vec2 half(StaticBatcher::kCellSize * 0.5f);
  const glm::vec2 middle = (glm::vec2(c.cell) + 0.5f) * StaticBatcher::kCellSize;
  // Measured in plan, ignoring height, and 0 above the square itself. With a half side of 50 and
  // an eye 80 and 90 from the middle, the excess is 30 and 40, so the distance is 50.
  return glm::length(glm::max(glm::abs(glm::vec2(eye.x, eye.z) - middle) - half, glm::vec2(0.0f)));
}

/// Pixels that one metre covers, one metre in front of the camera, on the viewport drawn to.
float PixelsPerMetre(const CameraView& view) {
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  // For a perspective view this entry is the cotangent of half the vertical field of view: 90
  // degrees on 720 rows gives 1 * 720 * 0.5 = 360.
  return view.projection[1][1] * float(viewport[3]) * 0.5f;
}

}  // namespace

// Adds the clusters of merged scenery that are in view and within reach. The target viewport must
// be set before this, as the pixel scale is read from it.
void MeshPass::AddScenery(const CameraView& view, const Frustum& frustum, const StaticBatcher& batcher,
                          const SceneLook& look) {
  const float pixelsPerMetre = PixelsPerMetre(view);
  const float reach = SceneryReach(look);
  for (const auto& batch : batcher.batches()) {
    // Testing the whole batch first spares the tests of its clusters when none can be seen.
    if (!batch->gpu || !frustum.Sees(batch->centre, batch->radius)) continue;
    for (const StaticBatcher::Cluster& c : batch->clusters) {
      if (!frustum.Sees(c.centre, c.radius)) continue;
      const float distance = DistanceTo(c, view.position);
      if (distance >= reach) continue;  // wholly in the fog, or past what this quality draws
      // The count runs from the cluster's first index, so a smaller share leaves off the tail of
      // its range.
      const std::uint32_t count = c.IndicesFor(SceneryShare(distance, c.pieceRadius, pixelsPerMetre, look));
      if (count == 0) continue;
      // Ground sorts by size and the rest by distance. DrawOpaque must give its items keys of the
      // same kind, because they are sorted in the same list.
      const float key = c.ground ? c.radius : glm::length(c.centre - view.position);
      Add({c.ground, key, batch->material.get(), batch->gpu.get(), c.firstIndex, count, nullptr, false}, c.centre,
          c.radius, look);
    }
  }
}

void MeshPass::DrawOpaque(const CameraView& view, const Frustum& frustum, const std::vector<DrawItem>& items,
                          const StaticBatcher& batcher, const SceneLook& look, GpuCache& cache) {
  opaque_.clear();
  AddScenery(view, frustum, batcher, look);
  for (const DrawItem& item : items) {
    const Material* m = item.material ? item.material->get() : nullptr;
    // See-through items are left to DrawTransparent. An item without a material counts as opaque.
    if ((m && m->transparent()) || !frustum.Sees(item.centre, item.radius)) continue;
    // For something this large the distance to its centre says little about how near its surface
    // is, so it is treated as ground.
    const bool ground = item.radius > kHugeRadius;
    Add({ground, ground ? item.radius : glm::length(item.centre - view.position), m, nullptr, 0, 0, &item, false},
        item.centre, item.radius, look);
  }
  // DrawOne changes material only between neighbours that differ, so this order decides how many
  // switches a frame costs.
  std::sort(opaque_.begin(), opaque_.end(), DrawsBefore);
  JoinMeetingRanges(opaque_);

  Begin(view, look, true);
  // Blending and depth writes are set outright, so the pass does not depend on what ran before it.
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  drawnMaterial_ = nullptr;
  drawnShadow_ = false;
  // Forces the first entry to choose a material even if it has none, which would otherwise match
  // the null drawnMaterial_.
  first_ = true;
  for (const Opaque& o : opaque_) DrawOne(o, cache);
}

// Draws one entry, either a range of a batch or a single item with its own matrix. Without a mesh
// it returns before changing anything, so the remembered material and shadow still match the last
// draw.
void MeshPass::DrawOne(const Opaque& o, GpuCache& cache) {
  const GpuMesh* mesh = o.batch ? o.batch : cache.MeshFor(*o.item->mesh);
  if (!mesh) return;
  const bool shadow = o.shadowed && shadows_;
  if (first_ || o.material != drawnMaterial_ || shadow != drawnShadow_) UseMaterial(o.material, cache, shadow);
  first_ = false;
  drawnMaterial_ = o.material;
  drawnShadow_ = shadow;
  if (o.item) {
    SetModel(o.item->model);
    // The item's matrix has replaced the identity in this program, so the next batch must send it
    // again.
    worldModelOn_ = nullptr;
    mesh->Draw();
  } else {
    // Batched vertices are already in world space and need the identity. Uniforms belong to a
    // program, so it is sent again after a switch of variant too, and SetModel also resets the
    // winding a mirrored item may have turned.
    if (worldModelOn_ != current_) {
      SetModel(glm::mat4(1.0f));
      worldModelOn_ = current_;
    }
    mesh->DrawRange(o.first, o.count);
    batchedIndices_ += o.count;
  }
  ++drawCalls_;
  if (shadow) ++shadowedDraws_;
}

void MeshPass::DrawTransparent(const CameraView& view, const Frustum& frustum, const std::vector<DrawItem>& items,
                               const SceneLook& look, GpuCache& cache) {
  visible_.clear();
  for (const DrawItem& item : items) {
    const Material* m = item.material ? item.material->get() : nullptr;
    if (m && m->transparent() && frustum.Sees(item.centre, item.radius)) visible_.push_back(&item);
  }
  if (visible_.empty()) return;
  // Depth along the view direction, not straight-line distance.
  const auto distance = [&](const DrawItem* d) { return glm::dot(d->centre - view.position, view.forward); };
  // Blending lays each surface over what is already there, so depths of 5, 12 and 8 are drawn as
  // 12, 8, 5. The stable sort keeps items of equal depth in list order, so they do not swap from
  // frame to frame.
  std::stable_sort(visible_.begin(), visible_.end(),
                   [&](const DrawItem* a, const DrawItem* b) { return distance(a) > distance(b); });
  Begin(view, look, false);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // See-through surfaces are still hidden by the opaque scene but do not block one another.
  glDepthMask(GL_FALSE);
  DrawItems(visible_, cache);
  // Restored because glClear obeys the depth mask, and a later depth clear would otherwise do
  // nothing.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace engine::desktop
