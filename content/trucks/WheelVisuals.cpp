/*
 * Each late update copies the controller's wheel poses to the wheel models, converts the wheel
 * centres to the truck's space, and rebuilds the strut and axle meshes from cylinders stretched
 * between points.
 */
#include "content/trucks/WheelVisuals.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/common/MeshBatch.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Mesh.h"
#include "platform/vehicle/CarController.h"

namespace mt::content {
namespace {

/// Empties `mesh` for this frame's cylinders.
void Clear(engine::Mesh& mesh) {
  mesh.positions.clear();
  mesh.normals.clear();
  mesh.uvs.clear();
  mesh.colors.clear();
  mesh.indices.clear();
}

}  // namespace

glm::mat4 WheelVisuals::Stretch(const glm::vec3& from, const glm::vec3& to, float thickness) {
  const glm::vec3 d = to - from;
  const float length = glm::length(d);
  // Below 0.1 mm there is no usable direction and the division could be by zero, so the cylinder
  // stays upright.
  const glm::quat turn = length > 1e-4f ? glm::quat(glm::vec3(0, 1, 0), d / length) : glm::quat(1, 0, 0, 0);
  return Place(0.5f * (from + to), turn, {thickness, length, thickness});
}

void WheelVisuals::LateUpdate() {
  if (!car_) car_ = gameObject().GetComponent<engine::CarController>();
  if (!car_) return;
  const auto& states = car_->wheels();
  for (std::size_t i = 0; i < wheels.size() && i < states.size(); ++i)
    if (wheels[i]) wheels[i]->transform().setPositionAndRotation(states[i].position, states[i].rotation);
  // The hubs in the truck's own space: that is where the links hang.
  const engine::Transform& body = transform();
  std::array<glm::vec3, 4> hub{};
  for (std::size_t i = 0; i < hub.size() && i < states.size(); ++i) hub[i] = body.InverseTransformPoint(states[i].position);
  // With fewer than four wheel states some hubs would still be at the origin, so the links keep
  // their previous shape.
  if (states.size() < hub.size()) return;
  if (strutMesh) {
    Clear(*strutMesh);
    for (const Strut& s : struts)
      strutMesh->Append(UnitCylinder(), Stretch(s.top, hub[std::size_t(s.wheel) % hub.size()] + s.hubOffset, s.thickness));
  }
  if (axleMesh) {
    Clear(*axleMesh);
    for (const Axle& a : axles) {
      const glm::vec3 left = hub[std::size_t(a.left) % hub.size()], right = hub[std::size_t(a.left + 1) % hub.size()];
      // The tiny sideways nudge keeps normalize from dividing by zero when both hubs coincide.
      // With hubs at x = -1 and 1 and an inset of 0.3, the beam runs from -0.7 to 0.7.
      const glm::vec3 across = glm::normalize(right - left + glm::vec3(1e-6f, 0, 0));
      axleMesh->Append(UnitCylinder(), Stretch(left + across * a.inset, right - across * a.inset, 0.2f));
    }
  }
}

}  // namespace mt::content
