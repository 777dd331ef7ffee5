#pragma once
// What lays a level out when the event start picks it: the road, gates, markers, routes and
// props under the level object, and the places and routes of its LevelData. The scene builder
// hands one to the manager. The start calls it right after activating the level, before the
// trucks are spawned on its points and before the location is dressed, so the location's look
// reaches the new road like the rest of the scenery.
namespace mt {

class LevelData;

class LevelBuilder {
 public:
  virtual ~LevelBuilder() = default;
  /// Builds the level's track; a level already built is left as it is.
  virtual void Build(LevelData& level) = 0;
};

}  // namespace mt
