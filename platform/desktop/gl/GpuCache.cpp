#include "platform/desktop/gl/GpuCache.h"

#include "platform/scene/Mesh.h"
#include "platform/scene/Texture.h"

namespace engine::desktop {
namespace {

// Finds or makes the entry of `source`; an entry left by a dead object at the same address is
// replaced. Uploads when the source's version differs from the copy's.
template <class Map, class Source>
auto* Fetch(Map& map, const std::shared_ptr<Source>& source) {
  auto& entry = map[source.get()];
  if (!entry.gpu || entry.source.expired()) {
    entry.source = source;
    entry.gpu = std::make_unique<typename decltype(entry.gpu)::element_type>();
    entry.gpu->Upload(*source);
  } else if (entry.gpu->uploadedVersion() != source->version) {
    entry.gpu->Upload(*source);
  }
  return entry.gpu.get();
}

template <class Map>
void DropDead(Map& map) {
  std::erase_if(map, [](const auto& item) { return item.second.source.expired(); });
}

}  // namespace

const GpuMesh* GpuCache::MeshFor(const std::shared_ptr<Mesh>& mesh) { return mesh ? Fetch(meshes_, mesh) : nullptr; }

const GpuTexture* GpuCache::TextureFor(const std::shared_ptr<Texture>& texture) {
  return texture ? Fetch(textures_, texture) : nullptr;
}

void GpuCache::Purge() {
  DropDead(meshes_);
  DropDead(textures_);
}

}  // namespace engine::desktop
