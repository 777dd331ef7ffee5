#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace engine {

/// A route: its child objects, in order, are the waypoints.
class WaypointContainer : public Component {
 public:
  bool closedLoop = true;
  /// Waypoint positions in child order (world space).
  std::vector<glm::vec3> Points() const;
};

}  // namespace engine
