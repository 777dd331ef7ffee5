#pragma once
// A mesh in GPU buffers: interleaved position, normal, uv and colour, plus the triangle list.
#include <cstdint>

#include "platform/desktop/gl/VertexArray.h"

namespace engine {
struct Mesh;
}

namespace engine::desktop {

/// Attribute locations every mesh shader uses.
enum MeshAttribute : GLuint { kAttrPosition = 0, kAttrNormal = 1, kAttrUv = 2, kAttrColor = 3 };

class GpuMesh {
 public:
  GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  /// Replaces the buffers' contents with the mesh as it is now.
  void Upload(const Mesh& mesh);
  void Draw() const;
  /// Draws `count` indices from `first` on (a part of the triangle list).
  void DrawRange(std::uint32_t first, std::uint32_t count) const;
  std::uint32_t uploadedVersion() const { return version_; }
  bool empty() const { return indexCount_ == 0; }

 private:
  VertexArray buffers_;
  GLsizei indexCount_ = 0;
  std::uint32_t version_ = 0;
};

}  // namespace engine::desktop
