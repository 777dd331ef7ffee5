#include "platform/desktop/render/SceneSnapshot.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Renderers.h"

namespace engine::desktop {

const SceneCollector::Bounds& SceneCollector::BoundsOf(const std::shared_ptr<Mesh>& mesh) {
  Bounds& b = bounds_[mesh.get()];
  if (b.mesh.expired() || b.version != mesh->version) {
    const glm::vec3 lo = mesh->boundsMin(), hi = mesh->boundsMax();
    b.mesh = mesh;
    b.version = mesh->version;
    b.centre = (lo + hi) * 0.5f;
    b.radius = glm::length(hi - lo) * 0.5f;
  }
  return b;
}

void SceneCollector::Collect(Scene& scene, SceneSnapshot& out) {
  out.items.clear();
  out.cameras.clear();
  out.particles.clear();
  out.labels.clear();
  out.sun = Sun{};
  out.settings = &scene.renderSettings();
  float brightest = -1.0f;

  for (const auto& object : scene.objects()) {
    if (object->destroyed() || !object->activeInHierarchy()) continue;
    for (const auto& component : object->components()) {
      if (!component->enabled()) continue;
      const Component* c = component.get();
      if (const auto* r = dynamic_cast<const MeshRenderer*>(c)) {
        if (!r->mesh || r->mesh->indices.empty()) continue;
        DrawItem item;
        item.renderer = r;
        item.mesh = &r->mesh;
        item.material = r->materials.empty() || !r->materials.front() ? nullptr : &r->materials.front();
        item.model = object->transform().localToWorld();
        const Bounds& b = BoundsOf(r->mesh);
        item.centre = glm::vec3(item.model * glm::vec4(b.centre, 1.0f));
        const float scale = std::max({glm::length(glm::vec3(item.model[0])), glm::length(glm::vec3(item.model[1])),
                                      glm::length(glm::vec3(item.model[2]))});
        item.radius = b.radius * scale;
        out.items.push_back(item);
      } else if (const auto* camera = dynamic_cast<const Camera*>(c)) {
        out.cameras.push_back(camera);
      } else if (const auto* light = dynamic_cast<const Light*>(c)) {
        // One sun: the brightest directional light.
        if (light->type != LightType::Directional || light->intensity <= brightest) continue;
        brightest = light->intensity;
        out.sun.towardsLight = -glm::normalize(object->transform().forward());
        out.sun.color = light->color * light->intensity;
      } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(c)) {
        out.particles.push_back(particles);
      } else if (const auto* label = dynamic_cast<const TextLabel3D*>(c)) {
        if (!label->text.empty()) out.labels.push_back(label);
      }
    }
  }
  std::stable_sort(out.cameras.begin(), out.cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

  if (++framesSincePurge_ >= 300) {
    framesSincePurge_ = 0;
    std::erase_if(bounds_, [](const auto& entry) { return entry.second.mesh.expired(); });
  }
}

}  // namespace engine::desktop
