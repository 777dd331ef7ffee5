#pragma once
// Where the roadside scenery of a track stands: trees, bushes, grass tufts, rocks and houses
// thinning out with the distance from the road, lamp posts along the fence, and stands with a
// crowd and flags at the start and the finish. Plain data, drawn by the track geometry; a run
// that draws nothing never plans it.
#include <cstdint>
#include <vector>

#include "content/locations/LocationStyle.h"
#include "content/track/TrackLayout.h"

namespace mt::content {

enum class RoadsideKind { Fir, BroadTree, Bush, Grass, Rock, House, Lamp, Stand, Flag };

struct RoadsidePiece {
  TrackPose pose;
  RoadsideKind kind = RoadsideKind::BroadTree;
  float scale = 1.0f;
  float shade = 1.0f;  // brightness of this one, for variety (about 0.85 .. 1.15)
};

/// Scenery stands no further than this from the road's edge.
inline constexpr float kSceneryReach = 140.0f;

/// 1 at the road's edge, falling smoothly to 0 at kSceneryReach: how densely the scenery stands.
float SceneryDensityAt(float metresFromEdge);
/// How much of the scenery a device tier draws: all of it on tier 4 (and unknown tiers), a
/// little over half on tier 3, none on tier 1 (which goes without the roadside).
float SceneryDensityForTier(int tier);

/// Plans the scenery of `layout`: the same inputs always give the same plan. `density` (0..1)
/// thins everything but the lamp posts and the stands.
std::vector<RoadsidePiece> PlanRoadside(const TrackLayout& layout, const SceneryMix& mix, float density,
                                        std::uint32_t seed);

}  // namespace mt::content
