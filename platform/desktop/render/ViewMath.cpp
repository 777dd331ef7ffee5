/*
 * Turns a camera's pose and lens into matrices, and those into culling planes and pixel positions:
 * the viewProjection from MakeCameraView is what ProjectToPixels multiplies by, and a matrix of
 * that kind is what Frustum takes apart.
 */
#include "platform/desktop/render/ViewMath.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::desktop {

CameraView MakeCameraView(const glm::vec3& position, const glm::quat& rotation, float verticalFovDegrees,
                          float aspect, float nearClip, float farClip) {
  CameraView v;
  v.position = position;
  v.right = rotation * glm::vec3(1, 0, 0);
  v.up = rotation * glm::vec3(0, 1, 0);
  v.forward = rotation * glm::vec3(0, 0, 1);
  const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
  const glm::mat4 mirrorZ = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1));
  v.view = mirrorZ * glm::inverse(cameraToWorld);
  // The two limits keep near above zero and far beyond near, so the projection never divides by
  // zero: 1 and 1 become 1 and 1.01.
  nearClip = std::max(nearClip, 0.001f);
  farClip = std::max(farClip, nearClip * 1.01f);
  v.projection = glm::perspective(glm::radians(std::clamp(verticalFovDegrees, 1.0f, 179.0f)), std::max(aspect, 1e-3f),
                                  nearClip, farClip);
  v.viewProjection = v.projection * v.view;
  return v;
}

Frustum::Frustum(const glm::mat4& m) {
  // GLM stores columns, so the transpose makes t[i] a row; a point is inside where -w <= x <= w,
  // hence row 3 plus or minus each other row.
  const glm::mat4 t = glm::transpose(m);
  planes_ = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  // Unit normals make the dot product in Sees a true distance, comparable with a radius.
  for (auto& p : planes_) p /= glm::length(glm::vec3(p));
}

bool Frustum::Sees(const glm::vec3& centre, float radius) const {
  for (const auto& p : planes_)
    if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
  return true;
}

glm::ivec4 ViewportPixels(const glm::vec4& viewport, int targetWidth, int targetHeight) {
  const glm::vec4 v = glm::clamp(viewport, glm::vec4(0), glm::vec4(1));
  // Rounded edges let neighbours meet: on 801 pixels, two halves get x 0, width 401 and x 401,
  // width 400.
  const int x = int(v.x * float(targetWidth) + 0.5f), y = int(v.y * float(targetHeight) + 0.5f);
  const int w = std::min(int(v.z * float(targetWidth) + 0.5f), targetWidth - x);
  const int h = std::min(int(v.w * float(targetHeight) + 0.5f), targetHeight - y);
  return {x, y, std::max(w, 0), std::max(h, 0)};
}

glm::vec3 ProjectToPixels(const CameraView& view, const glm::ivec4& viewport, int targetHeight, const glm::vec3& world) {
  const glm::vec4 clip = view.viewProjection * glm::vec4(world, 1.0f);
  const float depth = glm::dot(world - view.position, view.forward);
  // At or behind the camera the division would fail or mirror the point, so x and y are only
  // placeholders; check z first.
  if (clip.w <= 1e-6f) return {0, 0, depth};
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  const float x = float(viewport.x) + (ndc.x * 0.5f + 0.5f) * float(viewport.z);
  const float yUp = float(viewport.y) + (ndc.y * 0.5f + 0.5f) * float(viewport.w);
  return {x, float(targetHeight) - yUp, depth};
}

}  // namespace engine::desktop
