#include "content/trucks/WheelVisuals.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/vehicle/CarController.h"

namespace mt::content {

void WheelVisuals::Stretch(engine::GameObject& link, const glm::vec3& from, const glm::vec3& to, float thickness) {
  const glm::vec3 d = to - from;
  const float length = glm::length(d);
  engine::Transform& t = link.transform();
  t.setLocalPosition(0.5f * (from + to));
  if (length > 1e-4f) t.setLocalRotation(glm::quat(glm::vec3(0, 1, 0), d / length));
  t.setLocalScale({thickness, length, thickness});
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
  if (states.size() < hub.size()) return;
  for (const Strut& s : struts)
    if (s.link) Stretch(*s.link, s.top, hub[std::size_t(s.wheel) % hub.size()] + s.hubOffset, s.thickness);
  for (const Axle& a : axles) {
    if (!a.link) continue;
    const glm::vec3 left = hub[std::size_t(a.left) % hub.size()], right = hub[std::size_t(a.left + 1) % hub.size()];
    const glm::vec3 across = glm::normalize(right - left + glm::vec3(1e-6f, 0, 0));
    Stretch(*a.link, left + across * a.inset, right - across * a.inset, 0.2f);
  }
}

}  // namespace mt::content
