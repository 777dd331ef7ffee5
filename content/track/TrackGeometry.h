#pragma once
// The solid and visible parts of a generated track: road chunks, fences, jump ramps and the
// roadside trees and props.
#include <vector>

#include "content/locations/SceneryKit.h"
#include "content/track/TrackLayout.h"
#include "platform/core/Ref.h"

namespace engine {
class Scene;
class Transform;
class GameObject;
}  // namespace engine

namespace mt::content {

/// Height of the road surface above the world floor.
inline constexpr float kRoadTop = 0.05f;

struct TrackGeometry {
  std::vector<engine::Ref<engine::GameObject>> roads;  // the level's road pieces, dressed per location
  std::vector<engine::Ref<engine::GameObject>> ramps;  // the level's Jumpmountain
};

TrackGeometry BuildTrackGeometry(engine::Scene& scene, engine::Transform& root, const TrackLayout& layout,
                                 const SceneryKit& kit);

}  // namespace mt::content
