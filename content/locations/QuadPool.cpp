#include "content/locations/QuadPool.h"

#include "platform/scene/Renderers.h"

namespace mt::content {

std::shared_ptr<engine::Mesh> AttachQuadPool(engine::GameObject& owner, const char* name, std::uint32_t count,
                                             std::shared_ptr<engine::Material> material) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = name;
  mesh->positions.assign(count * 4, glm::vec3(0.0f));
  mesh->normals.assign(count * 4, glm::vec3(0, 1, 0));
  mesh->indices.reserve(count * 6);
  for (std::uint32_t q = 0; q < count; ++q) {
    const std::uint32_t b = q * 4;
    mesh->indices.insert(mesh->indices.end(), {b, b + 2, b + 1, b + 1, b + 2, b + 3});
  }
  auto& renderer = owner.AddComponent<engine::MeshRenderer>();
  renderer.mesh = mesh;
  renderer.setMaterial(std::move(material));
  renderer.castShadows = false;
  return mesh;
}

}  // namespace mt::content
