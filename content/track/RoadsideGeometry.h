#pragma once
// The roadside of a track in the scene: the planned scenery batched per square, the land's
// swells, and on a wet road the lamps' and trucks' lights mirrored in it.
#include "content/locations/SceneryKit.h"
#include "content/track/TrackLayout.h"

namespace engine {
class Scene;
class Transform;
class GameObject;
}  // namespace engine

namespace mt::content {

/// The group "Roadside" under `parent`, dressed for the chosen location and the device's tier.
/// It carries the tier check that drops it on the weakest devices; a headless run gets only the
/// bare group.
engine::GameObject& BuildRoadside(engine::Scene& scene, engine::Transform& parent, const TrackLayout& layout,
                                  const SceneryKit& kit);

}  // namespace mt::content
