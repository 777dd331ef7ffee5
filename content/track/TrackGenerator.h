#pragma once
// The deterministic track generator: the same parameters always give the same layout.
#include "content/track/TrackLayout.h"
#include "content/track/TrackParams.h"
#include "gameplay/LevelSettings.h"

namespace mt::content {

/// Lateral lane of each truck: the player in the middle, opponents to alternate sides.
inline constexpr float kPlayerLane = 0.0f;
inline constexpr float kOpponentLanes[4] = {-3.5f, 3.5f, -7.0f, 7.0f};
inline constexpr float kRoadWidth = 20.0f;
inline constexpr float kMarkerSpacing = 25.0f;
inline constexpr float kWaypointSpacing = 10.0f;
inline constexpr float kResetSpacing = 30.0f;

/// Lays out a level: its opponents set the lanes of the grid, its checkpoints the gates of a
/// checkpoint run.
TrackLayout GenerateTrack(const TrackParams& params, const LevelSettings& level);

}  // namespace mt::content
