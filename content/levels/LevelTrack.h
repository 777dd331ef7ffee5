#pragma once
// Builds a level's track the first time its level object is switched on.
//
// The scene holds 57 race and combat levels and the xtreme levels; building every track when
// the scene loads would cost seconds and keep tens of thousands of objects around for nothing.
// The event start switches on exactly one level object: its enable hook runs there and then,
// before the spawner reads the level's spawn points and routes, so building here is in time.
#include <memory>

#include "content/locations/SceneryKit.h"
#include "content/track/TrackParams.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class MeshRenderer;
class Collider;
}  // namespace engine

namespace mt::content {

class LevelTrack : public engine::Component {
 public:
  LevelTrack(TrackParams params, std::shared_ptr<const SceneryKit> kit, engine::Ref<engine::GameObject> groundRoad);

  /// Builds the track now if it has not been built yet (the enable hook calls it).
  void Build();
  bool built() const { return built_; }
  const TrackParams& params() const { return params_; }

  void OnEnable() override;
  /// Runs after the event start has dressed the location: the road takes the location's road
  /// material and the ground's surface from the shared world floor.
  void Start() override;

 private:
  TrackParams params_;
  std::shared_ptr<const SceneryKit> kit_;
  engine::Ref<engine::GameObject> groundRoad_;
  std::vector<engine::Ref<engine::MeshRenderer>> roads_;
  std::vector<engine::Ref<engine::Collider>> roadColliders_;
  bool built_ = false;
};

}  // namespace mt::content
