/*
 * Varies how many quads a mesh draws by changing only its index list, while the vertices keep the
 * size set when the pool is made.
 */
#include "content/locations/QuadPool.h"

#include <algorithm>

#include "platform/scene/Renderers.h"

namespace mt::content {

std::shared_ptr<engine::Mesh> AttachQuadPool(engine::GameObject& owner, const char* name, std::uint32_t count,
                                             std::shared_ptr<engine::Material> material) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = name;
  mesh->positions.assign(count * 4, glm::vec3(0.0f));
  mesh->normals.assign(count * 4, glm::vec3(0, 1, 0));
  mesh->indices.reserve(count * 6);
  auto& renderer = owner.AddComponent<engine::MeshRenderer>();
  renderer.mesh = mesh;
  renderer.setMaterial(std::move(material));
  renderer.castShadows = false;
  return mesh;
}

void ShowQuads(engine::Mesh& pool, std::size_t count) {
  // Asking for more quads than the pool has room for shows them all.
  const std::size_t quads = std::min(count, pool.positions.size() / 4);
  if (pool.indices.size() > quads * 6) pool.indices.resize(quads * 6);
  // Only missing quads are appended: going from 2 to 5 adds quads 2, 3 and 4, and those already
  // listed stay untouched.
  for (auto q = std::uint32_t(pool.indices.size() / 6); q < quads; ++q) {
    const std::uint32_t b = q * 4;
    pool.indices.insert(pool.indices.end(), {b, b + 2, b + 1, b + 1, b + 2, b + 3});
  }
}

}  // namespace mt::content
