#pragma once
// Cameras as matrices. The world is +Y up, +Z forward, +X right (left-handed as it appears on
// screen); OpenGL's eye space looks down -Z with +X right. The view matrix therefore mirrors Z
// after moving into the camera's frame, which keeps +X on the right of the screen -- and turns
// the winding of every triangle around (see kFrontFaceWinding).
#include <array>

#include <epoxy/gl.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::desktop {

/// Meshes are wound counter-clockwise seen from outside in a right-handed frame; mirrored into
/// GL's frame they appear clockwise, so clockwise faces are the front ones.
inline constexpr GLenum kFrontFaceWinding = GL_CW;

struct CameraView {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::mat4 viewProjection{1.0f};
  glm::vec3 position{0.0f};
  glm::vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
};

CameraView MakeCameraView(const glm::vec3& position, const glm::quat& rotation, float verticalFovDegrees,
                          float aspect, float nearClip, float farClip);

/// The six planes of a view volume, for culling by bounding sphere.
class Frustum {
 public:
  explicit Frustum(const glm::mat4& viewProjection);
  bool Sees(const glm::vec3& centre, float radius) const;

 private:
  std::array<glm::vec4, 6> planes_;
};

/// A camera's 0..1 viewport (x, y from the bottom-left, width, height) in pixels of a target.
glm::ivec4 ViewportPixels(const glm::vec4& viewport, int targetWidth, int targetHeight);

/// Where a world point lands on a target, in pixels from the top-left; z is the distance in
/// front of the camera (negative behind it).
glm::vec3 ProjectToPixels(const CameraView& view, const glm::ivec4& viewport, int targetHeight, const glm::vec3& world);

}  // namespace engine::desktop
