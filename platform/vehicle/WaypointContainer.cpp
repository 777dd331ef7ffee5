/*
 * Turns the child transforms into a list of positions, read afresh on each call and empty without
 * children.
 */
#include "platform/vehicle/WaypointContainer.h"

#include "platform/core/GameObject.h"

namespace engine {

std::vector<glm::vec3> WaypointContainer::Points() const {
  std::vector<glm::vec3> points;
  points.reserve(transform().childCount());
  for (const Transform* child : transform().children()) points.push_back(child->position());
  return points;
}

}  // namespace engine
