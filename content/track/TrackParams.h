#pragma once
// What the track generator turns into a layout: the shape, the seed, the length and the counts
// of what stands on the track.
#include <cstdint>

namespace mt::content {

enum class TrackShape {
  Open,   // a route from start to finish (sprints, checkpoint runs)
  Loop,   // a closed circuit (lap races)
  Strip,  // a straight drag strip with jumps (xtreme)
};

/// What the track generator needs.
struct TrackParams {
  TrackShape shape = TrackShape::Open;
  std::uint32_t seed = 1;
  float length = 1500.0f;  // metres: start line to finish, or one lap of a loop
  int laps = 0;
  int checkpoints = 0;
  int opponents = 0;
  int nitro = 0;
  int mines = 0;
  int water = 0;
  int ramps = 0;
  int ammo = 0;  // combat pickups (bullets and missiles)
};

}  // namespace mt::content
