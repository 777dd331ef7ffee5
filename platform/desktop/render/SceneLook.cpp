/*
 * Gathers what a camera's frame is lit with from the scene snapshot. LookOf fills in the
 * scene-wide values and the budget, and PickLights, which reads that budget, then adds the local
 * lights for one view, so it has to run second.
 */
#include "platform/desktop/render/SceneLook.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/scene/RenderSettings.h"
#include "platform/scene/Renderers.h"

namespace engine::desktop {

SceneLook LookOf(const SceneSnapshot& snapshot, const LookBudget& budget) {
  SceneLook look;
  look.sun = snapshot.sun;
  look.budget = budget;
  // Without settings the defaults of SceneLook stand.
  if (const RenderSettings* s = snapshot.settings) {
    look.ambient = s->ambientLight;
    look.fog = s->fog;
    look.fogColor = s->fogColor;
    look.fogStart = s->fogStart;
    // Keeps the fog span above zero, because the particle shader divides by it.
    look.fogEnd = std::max(s->fogEnd, s->fogStart + 0.01f);
  }
  return look;
}

namespace {

LocalLight AsLocal(const Light& light) {
  const Transform& t = light.transform();
  LocalLight l;
  l.position = t.position();
  l.range = std::max(light.range, 0.1f);
  l.color = light.color * light.color * light.intensity;  // authored on screen, lit in linear
  if (light.type == LightType::Spot) {
    // A 60 degree spot stores cos 30, about 0.866; other lights keep the default -2.
    l.cosCone = std::cos(glm::radians(std::clamp(light.spotAngle, 1.0f, 179.0f) * 0.5f));
    l.direction = glm::normalize(t.forward());
  }
  return l;
}

}  // namespace

void PickLights(const SceneSnapshot& snapshot, const CameraView& view, const Frustum& frustum, SceneLook& look) {
  look.lightCount = 0;
  const int budget = std::min(look.budget.maxLights, kMaxLocalLights);
  if (budget <= 0) return;
  struct Near {
    float distance;
    const Light* light;
  };
  std::vector<Near> candidates;
  for (const Light* light : snapshot.localLights) {
    const glm::vec3 p = light->transform().position();
    // Tests the light's whole reach, so a lamp outside the view that shines into it still counts.
    if (frustum.Sees(p, light->range)) candidates.push_back({glm::length(p - view.position), light});
  }
  const std::size_t kept = std::min(candidates.size(), std::size_t(budget));
  // Only the kept front needs ordering: of 20 candidates under a budget of 8, the other 12 stay
  // unsorted.
  std::partial_sort(candidates.begin(), candidates.begin() + std::ptrdiff_t(kept), candidates.end(),
                    [](const Near& a, const Near& b) { return a.distance < b.distance; });
  for (std::size_t i = 0; i < kept; ++i) look.lights[i] = AsLocal(*candidates[i].light);
  look.lightCount = int(kept);
}

}  // namespace engine::desktop
