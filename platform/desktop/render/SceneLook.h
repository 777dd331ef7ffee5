#pragma once
// The look a camera's frame is drawn with: sun, sky and ground ambient, fog, the lamps and
// headlights nearest the camera, the shadow map and the budget of the machine's tier.
#include <array>

#include <glm/glm.hpp>

#include "platform/desktop/render/LookTiers.h"
#include "platform/desktop/render/SceneSnapshot.h"
#include "platform/desktop/render/ShadowReach.h"
#include "platform/desktop/render/ViewMath.h"

namespace engine::desktop {

/// The most lights one draw adds up: the top tier's budget.
inline constexpr int kMaxLocalLights = 8;

/// A point or spot light as the shaders take it, in linear colour.
struct LocalLight {
  glm::vec3 position{0.0f};
  float range = 1.0f;
  glm::vec3 color{0.0f};  // colour x intensity, linear
  float cosCone = -2.0f;  // cosine of the cone's half angle; below -1 a point light
  glm::vec3 direction{0, 0, 1};
};

/// The shadow map a frame was drawn with: its depth texture and where the world lands on it.
struct ShadowView {
  unsigned texture = 0;       // GL name of the depth texture; 0 when there is no map
  glm::mat4 worldToMap{1.0f}; // world to texture space (0..1 and depth)
  float texel = 0.0f;         // one texel's size in texture space
  ShadowReach reach;          // where the map's casters can throw a shadow
};

struct SceneLook {
  Sun sun;
  glm::vec3 ambient{0.45f, 0.47f, 0.52f};
  bool fog = false;
  glm::vec3 fogColor{0.7f, 0.75f, 0.8f};
  float fogStart = 60.0f, fogEnd = 300.0f;
  LookBudget budget;
  std::array<LocalLight, kMaxLocalLights> lights{};
  int lightCount = 0;
  ShadowView shadow;
};

/// The scene-wide part of the look (sun, ambient, fog) under `budget`; no lights, no shadow yet.
SceneLook LookOf(const SceneSnapshot& snapshot, const LookBudget& budget);

/// Puts the local lights of the frame that light what `view` sees into `look`, the nearest to
/// the camera first, as many as the budget allows.
void PickLights(const SceneSnapshot& snapshot, const CameraView& view, const Frustum& frustum, SceneLook& look);

}  // namespace engine::desktop
