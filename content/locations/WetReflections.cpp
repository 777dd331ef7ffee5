#include "content/locations/WetReflections.h"

#include <algorithm>
#include <cmath>

#include "content/common/Paint.h"
#include "content/locations/QuadPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/scene/Renderers.h"

namespace mt::content {
namespace {

constexpr float kAboveGround = 0.07f;  // over the road and the skid marks
constexpr float kMovingLightReach = 4.0f;  // how far under a truck's light the ground may be
constexpr float kTruckLightStrength = 0.7f, kLampStrength = 2.0f;  // a street lamp outshines a tail light

/// A streak's shape on the ground: fading in from under the light, brightest a little towards
/// the viewer, thinning out towards them; soft at the sides.
float StreakAlpha(float u, float v) {
  const float across = std::sin(u * 3.14159265f);
  const float along = std::sqrt(v) * std::pow(1.0f - v, 1.5f) * 3.3f;
  return across * across * along;
}

}  // namespace

std::shared_ptr<engine::Material> MakeWetStreakMaterial() {
  auto texture = paint::Painted("wet_streak", 16, 64, [](float u, float v) { return glm::vec4(1, 1, 1, StreakAlpha(u, v)); });
  texture->repeat = false;
  auto m = engine::Material::Make("wet_streak");
  m->setMainTexture(std::move(texture));
  m->setTransparent(true);
  m->setUnlit(true);
  m->setEmission(0.5f);
  return m;
}

void WetReflections::Awake() {
  mesh_ = AttachQuadPool(gameObject(), "wet_reflections", kMaxStreaks, material);
  mesh_->colors.assign(kMaxStreaks * 4, glm::vec4(0.0f));
  mesh_->uvs.reserve(kMaxStreaks * 4);
  for (std::uint32_t q = 0; q < kMaxStreaks; ++q) mesh_->uvs.insert(mesh_->uvs.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
}

/// The main view: the lowest of the cameras drawing now (insets such as the back view lie above).
std::optional<glm::vec3> WetReflections::ViewPosition() const {
  const engine::Camera* view = nullptr;
  for (const engine::Camera* camera : scene().FindObjectsOfType<engine::Camera>())
    if (camera->isActiveAndEnabled() && (!view || camera->depth < view->depth)) view = camera;
  if (!view) return std::nullopt;
  return transform().InverseTransformPoint(view->transform().position());
}

/// The trucks' lights of the dark: every tail light, and the headlights turned towards the view.
void WetReflections::GatherMovingLights(const glm::vec3& view, std::vector<Source>& out) const {
  const auto* world = scene().FindSystem<engine::PhysicsWorld>();
  if (!world) return;
  const glm::vec3 viewWorld = transform().TransformPoint(view);
  for (const engine::Light* light : scene().FindObjectsOfType<engine::Light>()) {
    if (light->type == engine::LightType::Directional || !light->onlyWhenDim || !light->isActiveAndEnabled()) continue;
    const engine::Transform& at = light->transform();
    const glm::vec3 p = at.position();
    if (light->type == engine::LightType::Spot && glm::dot(at.forward(), viewWorld - p) <= 0.0f) continue;
    const auto hit = world->Raycast(p, {0, -1, 0}, kMovingLightReach, ground, engine::TriggerInteraction::Ignore);
    if (!hit) continue;
    // The squared colour: a tail light's pink fill still mirrors as red.
    out.push_back({transform().InverseTransformPoint(p), transform().InverseTransformPoint(hit->point),
                   light->color * light->color, kTruckLightStrength});
  }
}

void WetReflections::Lay(const Source& s, const glm::vec3& view) {
  glm::vec2 toView(view.x - s.foot.x, view.z - s.foot.z);
  const float distance = glm::length(toView);
  if (distance < 1.0f || distance > reach) return;
  const glm::vec3 along = glm::vec3(toView.x, 0.0f, toView.y) / distance;
  const glm::vec3 across = glm::cross(glm::vec3(0, 1, 0), along);
  const float height = std::max(s.light.y - s.foot.y, 0.3f);
  // A higher light smears further; never past the viewer.
  const float length = std::min(2.2f * height + 2.0f, distance * 0.8f);
  const float halfWidth = 0.5f * (0.35f + 0.12f * height);
  const glm::vec3 lift(0.0f, kAboveGround, 0.0f);
  const glm::vec3 far = s.foot + lift - along * (0.15f * length), near = s.foot + lift + along * length;
  const float fade = 1.0f - distance / reach;
  const glm::vec4 tint(s.colour, brightness * s.strength * fade);
  const std::size_t b = shown_ * 4;
  mesh_->positions[b + 0] = far - across * halfWidth;
  mesh_->positions[b + 1] = far + across * halfWidth;
  mesh_->positions[b + 2] = near - across * halfWidth;
  mesh_->positions[b + 3] = near + across * halfWidth;
  for (std::size_t k = 0; k < 4; ++k) mesh_->colors[b + k] = tint;
  ++shown_;
}

/// The quads not used this frame are not drawn; they fold to a point where the others are, so
/// the mesh's bounds hold the streaks showing and no more.
void WetReflections::FoldUnused(const glm::vec3& at) {
  for (std::size_t v = shown_ * 4; v < mesh_->positions.size(); ++v) mesh_->positions[v] = at;
  ShowQuads(*mesh_, shown_);
}

void WetReflections::LateUpdate() {
  const std::size_t before = shown_;
  shown_ = 0;
  const auto view = ViewPosition();
  if (view) {
    std::vector<Source> sources;
    for (const Lamp& lamp : lamps)
      sources.push_back({lamp.head, {lamp.head.x, lamp.groundY, lamp.head.z}, lamp.colour, kLampStrength});
    GatherMovingLights(*view, sources);
    for (const Source& s : sources)
      if (shown_ < kMaxStreaks) Lay(s, *view);
  }
  // Nothing shown two frames running leaves the mesh as it was: no upload.
  if (shown_ == 0 && before == 0) return;
  FoldUnused(shown_ > 0 ? mesh_->positions[0] : view.value_or(glm::vec3(0.0f)));
  ++mesh_->version;
}

}  // namespace mt::content
