#pragma once
// One stunt course of the stunt scene: its cash reward and where the truck starts (and is put
// back after a fall). One on each level object; the course builder fills in the places when the
// start builds the course.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class WaypointContainer;
}

namespace mt {

class StuntLevelData : public engine::Component {
 public:
  /// Cash reward before damage; the loading banner shows it too.
  std::int32_t racePrice = 0;
  /// Start pose of the truck, and the pose a reset puts it back to.
  engine::Ref<engine::GameObject> playerspawnPoint;
  /// The line through the course that the computer driver follows (--autopilot, the tests).
  engine::Ref<engine::WaypointContainer> playerRoute;
  /// The pace the computer driver keeps along that line (km/h): fast enough for the gaps,
  /// slow enough to land before the next obstacle.
  float autopilotSpeed = 70.0f;
};

/// What lays a stunt course out when the start picks it: ramps, gaps, bridges, fences, catch
/// fences, stunt objects and the finish under the level object, and its spawn point and route.
class StuntLevelBuilder {
 public:
  virtual ~StuntLevelBuilder() = default;
  /// Builds the course; a course already built is left as it is.
  virtual void Build(StuntLevelData& level) = 0;
};

}  // namespace mt
