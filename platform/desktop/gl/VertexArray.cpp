/*
 * Ties a vertex layout to its buffers in one vertex array object: the constructor records the
 * layout once, and later calls only refill the buffers or bind the array.
 */
#include "platform/desktop/gl/VertexArray.h"

namespace engine::desktop {

VertexArray::VertexArray() { glGenVertexArrays(1, &array_); }

VertexArray::VertexArray(GLsizei stride, std::span<const VertexAttribute> attributes, bool indexed) : VertexArray() {
  glGenBuffers(1, &vertices_);
  if (indexed) glGenBuffers(1, &indices_);
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  if (indexed) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);  // part of the vertex array's state
  // Each glVertexAttribPointer call stores the buffer bound to GL_ARRAY_BUFFER at that moment, so
  // vertices_ must be bound before this loop.
  for (const VertexAttribute& a : attributes) {
    glEnableVertexAttribArray(a.location);
    glVertexAttribPointer(a.location, a.components, a.type, a.normalized, stride,
                          reinterpret_cast<const void*>(a.offset));
  }
  Unbind();
}

VertexArray::~VertexArray() {
  if (indices_) glDeleteBuffers(1, &indices_);
  if (vertices_) glDeleteBuffers(1, &vertices_);
  glDeleteVertexArrays(1, &array_);
}

void VertexArray::Bind() const { glBindVertexArray(array_); }

void VertexArray::Unbind() { glBindVertexArray(0); }

void VertexArray::SetVertices(const void* data, std::size_t bytes, GLenum usage) {
  Bind();
  // The GL_ARRAY_BUFFER binding is not part of the vertex array's state, so Bind alone does not
  // bring it back.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), data, usage);
}

void VertexArray::SetIndices(const void* data, std::size_t bytes, GLenum usage) {
  Bind();
  // Bind has already brought the array's own index buffer with it.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(bytes), data, usage);
}

}  // namespace engine::desktop
