/*
 * Turns a scene into the flat lists one frame is drawn from. Each call empties the snapshot and
 * refills it from the registries, choosing the sun before the local lights because its brightness
 * decides which of those shine. The entries point into the scene's own objects, so they hold only
 * while those stay alive and in place.
 */
#include "platform/desktop/render/SceneSnapshot.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Renderers.h"

namespace engine::desktop {
namespace {

/// Calls `draw` with each switched-on component of a kind, in creation order, less those on
/// objects being destroyed this frame.
template <class T, class Draw>
void ForEachDrawn(const Scene& scene, Draw&& draw) {
  for (const T* member : Registry<T>::In(scene))
    if (!member->gameObject().destroyed()) draw(*member);
}

}  // namespace

const SceneCollector::Bounds& SceneCollector::BoundsOf(const std::shared_ptr<Mesh>& mesh) {
  Bounds& b = bounds_[mesh.get()];
  // A new entry's weak pointer is empty and so counts as expired, which makes the first use fill
  // it. The same test catches a new mesh allocated at a dead one's address.
  if (b.mesh.expired() || b.version != mesh->version) {
    const glm::vec3 lo = mesh->boundsMin(), hi = mesh->boundsMax();
    b.mesh = mesh;
    b.version = mesh->version;
    b.centre = (lo + hi) * 0.5f;
    // Half the box's diagonal: a 2 x 4 x 4 box has a diagonal of 6, so radius 3.
    b.radius = glm::length(hi - lo) * 0.5f;
  }
  return b;
}

void SceneCollector::Collect(Scene& scene, SceneSnapshot& out) {
  out.items.clear();
  out.cameras.clear();
  out.particles.clear();
  out.labels.clear();
  out.localLights.clear();
  out.blobs.clear();
  out.sun = Sun{};
  out.settings = &scene.renderSettings();

  ForEachDrawn<MeshRenderer>(scene, [&](const MeshRenderer& r) {
    if (!r.mesh || r.mesh->indices.empty()) return;
    DrawItem item;
    item.renderer = &r;
    item.mesh = &r.mesh;
    item.material = r.materials.empty() || !r.materials.front() ? nullptr : &r.materials.front();
    item.model = r.transform().localToWorld();
    const Bounds& b = BoundsOf(r.mesh);
    item.centre = glm::vec3(item.model * glm::vec4(b.centre, 1.0f));
    // The longest axis keeps the sphere around an unevenly scaled mesh: scales 1, 2 and 3 give 3.
    const float scale = std::max({glm::length(glm::vec3(item.model[0])), glm::length(glm::vec3(item.model[1])),
                                  glm::length(glm::vec3(item.model[2]))});
    item.radius = b.radius * scale;
    out.items.push_back(item);
  });
  ForEachDrawn<Camera>(scene, [&](const Camera& camera) { out.cameras.push_back(&camera); });
  // One sun: the brightest directional light (the first of equals).
  float brightest = -1.0f;
  ForEachDrawn<Light>(scene, [&](const Light& light) {
    // Starting from -1 lets even a light of intensity 0 set the sun's direction.
    if (light.type != LightType::Directional || light.intensity <= brightest) return;
    brightest = light.intensity;
    out.sun.towardsLight = -glm::normalize(light.transform().forward());
    out.sun.color = light.color * light.intensity;
  });
  const glm::vec3& sun = out.sun.color;
  // White light at intensity 0.7 is dim; with no directional light the black sun is too.
  const bool dim = std::max({sun.r, sun.g, sun.b}) < kDimSunBrightness;
  ForEachDrawn<Light>(scene, [&](const Light& light) {
    if (light.type != LightType::Directional && light.intensity > 0.0f && (dim || !light.onlyWhenDim))
      out.localLights.push_back(&light);
  });
  ForEachDrawn<BlobShadow>(scene, [&](const BlobShadow& blob) { out.blobs.push_back(&blob); });
  ForEachDrawn<ParticleSystem>(scene, [&](const ParticleSystem& system) { out.particles.push_back(&system); });
  ForEachDrawn<TextLabel3D>(scene, [&](const TextLabel3D& label) {
    if (!label.text.empty()) out.labels.push_back(&label);
  });
  // Stable, so cameras of equal depth keep their creation order.
  std::stable_sort(out.cameras.begin(), out.cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

  // Dropping dead entries only frees memory, since BoundsOf checks expiry itself.
  if (++framesSincePurge_ >= 300) {
    framesSincePurge_ = 0;
    std::erase_if(bounds_, [](const auto& entry) { return entry.second.mesh.expired(); });
  }
}

}  // namespace engine::desktop
