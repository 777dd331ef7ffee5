#pragma once
// GPU copies of the scene's meshes and textures, uploaded when first drawn and again whenever
// their `version` changes; copies of meshes and textures nobody holds any more are let go.
#include <memory>
#include <unordered_map>

#include "platform/desktop/gl/GpuMesh.h"
#include "platform/desktop/gl/GpuTexture.h"

namespace engine {
struct Mesh;
class Texture;
}  // namespace engine

namespace engine::desktop {

class GpuCache {
 public:
  /// The uploaded mesh; nullptr for none.
  const GpuMesh* MeshFor(const std::shared_ptr<Mesh>& mesh);
  /// The uploaded texture; nullptr for none.
  const GpuTexture* TextureFor(const std::shared_ptr<Texture>& texture);
  /// Frees the copies whose source is gone.
  void Purge();

  std::size_t meshCount() const { return meshes_.size(); }
  std::size_t textureCount() const { return textures_.size(); }

 private:
  template <class Source, class Gpu>
  struct Entry {
    std::weak_ptr<Source> source;
    std::unique_ptr<Gpu> gpu;
  };
  std::unordered_map<const Mesh*, Entry<Mesh, GpuMesh>> meshes_;
  std::unordered_map<const Texture*, Entry<Texture, GpuTexture>> textures_;
};

}  // namespace engine::desktop
