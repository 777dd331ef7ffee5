#pragma once
// Everything the track generator decides about a level, as plain data: the centre line, the
// start grid, the routes, the gates and markers, the pickups and hazards and the fences. The
// level builders turn it into scene objects.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/track/Centerline.h"

namespace mt::content {

/// A place on the track: a point and the direction a truck there faces.
struct TrackPose {
  glm::vec3 position{0.0f};
  float yaw = 0.0f;  // degrees
};

/// A trigger or object across the road at a distance along it.
struct TrackMark {
  float s = 0.0f;
  TrackPose pose;
};

/// One truck's route: a lane beside the centre line and its waypoints.
struct TrackRoute {
  float lane = 0.0f;               // metres right of the centre line
  std::vector<glm::vec3> points;   // waypoints in driving order
  int startIndex = 0;              // first waypoint ahead of the truck's spawn
};

struct TrackLayout {
  std::shared_ptr<const Centerline> line;
  float width = 20.0f;        // road width, metres
  float raceStart = 0.0f;     // s of the player's spawn
  float finishS = 0.0f;       // s of the finish line (open and strip) or the lap length (loop)

  TrackPose playerSpawn;
  std::vector<TrackPose> opponentSpawns;  // one per opponent slot
  TrackRoute playerRoute;
  std::vector<TrackRoute> opponentRoutes;
  TrackPose camref;        // intro camera
  TrackPose startLights;   // the light gantry over the road ahead of the grid

  // Triggers.
  std::vector<TrackMark> lapGates;     // loops: "lapbooltwo", "lapbool", "Lapcheck" in this order
  std::vector<TrackMark> reloadGates;  // "ReloadPosSystem"
  std::vector<TrackMark> checkpoints;  // "RaceCheckPoints", in driving order
  std::vector<TrackMark> finish;       // "FinishLine" (none on loops and checkpoint runs)
  std::vector<TrackMark> markers;      // position markers, the same places for every truck
  std::vector<TrackMark> resetPoints;

  // Pickups and hazards.
  std::vector<TrackMark> nitro;
  std::vector<TrackMark> ammo;       // combat: bullets on even entries, missiles on odd ones
  std::vector<TrackMark> mines;
  std::vector<TrackMark> water;      // patches across the road
  std::vector<TrackMark> ramps;      // jumps across the road

  // Roadside (the scenery beyond the fences is planned apart: RoadsidePlan.h).
  std::vector<std::vector<glm::vec3>> fences;  // polylines of fence posts: both sides, end barriers

  static constexpr float kWaterLength = 16.0f;
  static constexpr float kRampLength = 14.0f;
  static constexpr float kRampHeight = 1.6f;
  static constexpr float kFenceOffset = 1.5f;  // beyond the road edge
  // The finish line reaches this far beyond each fence: a truck passing it off the road
  // finishes too, or it could drive on past the end with no way back.
  static constexpr float kFinishVergeReach = 20.0f;
  // No reset point lies closer than this before the finish, so a reset never skips the line.
  static constexpr float kResetClearOfFinish = 10.0f;
};

/// Lap gate tags in the order a truck meets them after the start.
inline const char* const kLapGateTags[3] = {"lapbooltwo", "lapbool", "Lapcheck"};

}  // namespace mt::content
