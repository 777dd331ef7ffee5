/*
 * Turns a scene mesh into one interleaved vertex buffer and one index buffer, then draws from
 * them. Upload rebuilds both and records the mesh's version, which the cache compares to decide on
 * another upload. Until the first Upload the index count is 0 and Draw does nothing. Draw calls go
 * through DriverCall because a first draw may make the driver compile.
 */
#include "platform/desktop/gl/GpuMesh.h"

#include <vector>

#include "platform/desktop/gl/DriverAllocations.h"
#include "platform/scene/Mesh.h"

namespace engine::desktop {
namespace {

// Upload fills this by member order and the table below describes it by offset, so a change here
// must be made in all three places.
struct Vertex {
  float position[3];
  float normal[3];
  float uv[2];
  float color[4];
};

constexpr VertexAttribute kMeshAttributes[] = {
    {kAttrPosition, 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, position)},
    {kAttrNormal, 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, normal)},
    {kAttrUv, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv)},
    {kAttrColor, 4, GL_FLOAT, GL_FALSE, offsetof(Vertex, color)},
};

}  // namespace

GpuMesh::GpuMesh() : buffers_(sizeof(Vertex), kMeshAttributes, true) {}

void GpuMesh::Upload(const Mesh& mesh) {
  std::vector<Vertex> vertices(mesh.positions.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    Vertex& v = vertices[i];
    const glm::vec3& p = mesh.positions[i];
    // Positions set the vertex count; shorter normal, uv or colour arrays are filled up with
    // straight up, zero and opaque white.
    const glm::vec3 n = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
    const glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0);
    const glm::vec4 c = i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1);
    v = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {c.r, c.g, c.b, c.a}};
  }
  // Indices that point past the vertices would read outside the buffer: drop such triangles.
  std::vector<std::uint32_t> indices;
  indices.reserve(mesh.indices.size());
  // Only whole triples are taken: of 7 indices, t runs over 0 and 3, and the last index is left
  // out.
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const auto a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    if (a < vertices.size() && b < vertices.size() && c < vertices.size()) indices.insert(indices.end(), {a, b, c});
  }
  buffers_.SetVertices(vertices.data(), vertices.size() * sizeof(Vertex), GL_STATIC_DRAW);
  buffers_.SetIndices(indices.data(), indices.size() * sizeof(std::uint32_t), GL_STATIC_DRAW);
  VertexArray::Unbind();
  indexCount_ = GLsizei(indices.size());
  version_ = mesh.version;
}

void GpuMesh::Draw() const {
  if (indexCount_ == 0) return;
  buffers_.Bind();
  DriverCall([&] { glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr); });
}

void GpuMesh::DrawRange(std::uint32_t first, std::uint32_t count) const {
  if (count == 0 || first + count > std::uint32_t(indexCount_)) return;
  buffers_.Bind();
  // With an index buffer bound, the pointer argument is a byte offset into it: first = 6 gives 24.
  const auto* offset = reinterpret_cast<const void*>(std::uintptr_t(first) * sizeof(std::uint32_t));
  DriverCall([&] { glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT, offset); });
}

}  // namespace engine::desktop
