#pragma once
// What the track generator turns into a layout besides the level's own numbers (its opponents
// and checkpoints): the shape, the seed, the length and the pickups and hazards on the track.

namespace mt::content {

enum class TrackShape {
  Open,   // a route from start to finish (sprints, checkpoint runs)
  Loop,   // a closed circuit (lap races)
  Strip,  // a straight drag strip with jumps (xtreme)
};

struct TrackParams {
  TrackShape shape = TrackShape::Open;
  int seed = 1;
  int length = 1500;  // whole metres: start line to finish, or one lap of a loop
  int nitro = 0;
  int mines = 0;
  int water = 0;
  int ramps = 0;
  int ammo = 0;  // combat pickups (bullets and missiles)
};

}  // namespace mt::content
