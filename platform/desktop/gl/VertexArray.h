#pragma once
// One vertex array object and the buffers it draws from, made, described and freed together.
// Every pass that draws geometry holds one: meshes, labels, particles, the sky and the UI.
#include <cstddef>
#include <span>

#include <epoxy/gl.h>

namespace engine::desktop {

/// One attribute of an interleaved vertex: its shader location, components, type and offset.
struct VertexAttribute {
  GLuint location;
  GLint components;
  GLenum type;
  GLboolean normalized;
  std::size_t offset;
};

class VertexArray {
 public:
  /// No buffers at all: the vertex shader makes the vertices (a full-screen triangle).
  VertexArray();
  /// One buffer of interleaved vertices of `stride` bytes laid out as `attributes`, and an index
  /// buffer when `indexed`.
  VertexArray(GLsizei stride, std::span<const VertexAttribute> attributes, bool indexed);
  ~VertexArray();
  VertexArray(const VertexArray&) = delete;
  VertexArray& operator=(const VertexArray&) = delete;

  /// Binds it, to draw from.
  void Bind() const;
  /// Binds no vertex array, so nothing bound later changes this one.
  static void Unbind();
  /// Replaces the vertices; leaves it bound. `usage` GL_STATIC_DRAW for meshes, GL_STREAM_DRAW
  /// for what is rebuilt every frame.
  void SetVertices(const void* data, std::size_t bytes, GLenum usage);
  /// Replaces the indices (an indexed array only); leaves it bound.
  void SetIndices(const void* data, std::size_t bytes, GLenum usage);

 private:
  GLuint array_ = 0, vertices_ = 0, indices_ = 0;
};

}  // namespace engine::desktop
