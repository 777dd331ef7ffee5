#include "content/track/TrackGenerator.h"

#include <algorithm>
#include <cmath>

#include "content/track/TrackShapes.h"

namespace mt::content {
namespace {

constexpr float kGridRow = 6.0f;       // metres between opponents on the grid
constexpr float kOpenLead = 20.0f;     // road behind the player's spawn on open routes
constexpr float kLoopLead = 12.0f;     // spawn past the lap line on loops
constexpr float kRunoff = 200.0f;      // road past the finish, to brake on
constexpr float kClearance = 15.0f;    // pickups and hazards keep this far from gates and each other
constexpr float kRampWindowBefore = 20.0f, kRampWindowAfter = 70.0f;
constexpr float kRampMaxCurvature = 1.0f / 250.0f;  // jumps only where the road is nearly straight

/// Stretches of road already taken by something across it.
class Occupancy {
 public:
  void Take(float s, float halfLength) { taken_.push_back({s - halfLength, s + halfLength}); }
  bool Free(float s, float halfLength) const {
    for (const auto& [a, b] : taken_)
      if (s + halfLength > a && s - halfLength < b) return false;
    return true;
  }

 private:
  std::vector<std::pair<float, float>> taken_;
};

class Placer {
 public:
  Placer(const TrackParams& params, const LevelSettings& level, TrackLayout& layout)
      : p_(params), opponents_(level.TotalEnemies), checkpoints_(level.checkpoints), out_(layout),
        rng_(std::uint32_t(params.seed) ^ 0x9e3779b9u) {}

  void Run() {
    MakeLine();
    PlaceGrid();
    PlaceRoutes();
    PlaceGates();
    PlaceMarkersAndResets();
    PlaceRamps();
    PlaceAcross(p_.water, out_.water, TrackLayout::kWaterLength * 0.5f, {0.0f});
    PlaceAcross(p_.mines, out_.mines, 2.0f, {-6.5f, -2.5f, 2.5f, 6.5f});
    PlaceAcross(p_.nitro, out_.nitro, 2.0f, {-5.0f, 0.0f, 5.0f});
    PlaceAcross(p_.ammo, out_.ammo, 2.0f, {-5.0f, 0.0f, 5.0f});
    PlaceFences();
  }

 private:
  bool loop() const { return p_.shape == TrackShape::Loop; }
  const Centerline& line() const { return *out_.line; }
  float gridFront() const { return out_.raceStart + kGridRow * float(opponents_); }
  /// Where pickups and hazards may go: clear of the grid and the finish.
  float zoneBegin() const { return gridFront() + 60.0f; }
  float zoneEnd() const { return loop() ? line().length() - 40.0f : out_.finishS - 60.0f; }

  TrackPose PoseAt(float s, float lane, float height = 0.0f) const {
    const TrackFrame f = line().At(s);
    return {f.position + f.right * lane + glm::vec3(0, height, 0), f.yaw};
  }
  TrackMark MarkAt(float s, float lane = 0.0f) const { return {line().At(s).s, PoseAt(s, lane)}; }

  void MakeLine() {
    out_.width = kRoadWidth;
    TrackRandom shapeRng(std::uint32_t(p_.seed));
    if (loop()) {
      out_.line = MakeLoopLine(float(p_.length), shapeRng);
      out_.raceStart = kLoopLead;
      out_.finishS = out_.line->length();
      return;
    }
    out_.raceStart = kOpenLead;
    out_.finishS = kOpenLead + float(p_.length);
    const float total = out_.finishS + kRunoff;
    out_.line = p_.shape == TrackShape::Strip
                    ? MakeStripLine(total, shapeRng)
                    : MakeOpenLine(total, gridFront() + 40.0f, out_.finishS - 40.0f, shapeRng);
  }

  void PlaceGrid() {
    // The player starts last, in the middle; opponents stand ahead in staggered rows.
    out_.playerSpawn = PoseAt(out_.raceStart, kPlayerLane);
    for (int i = 0; i < opponents_; ++i)
      out_.opponentSpawns.push_back(PoseAt(out_.raceStart + kGridRow * float(opponents_ - i), kOpponentLanes[i]));
    const TrackFrame f = line().At(out_.raceStart + 14.0f);
    // As high as the intro's circle round the player, so it never swoops down through a truck.
    const glm::vec3 cam = f.position + f.right * 10.0f + glm::vec3(0, 7.0f, 0);
    const glm::vec3 look = out_.playerSpawn.position - cam;
    out_.camref = {cam, YawOf({look.x, look.z})};
    const TrackPose gantry = PoseAt(gridFront() + 14.0f, 0.0f);
    out_.startLights = {gantry.position, gantry.yaw + 180.0f};
  }

  TrackRoute RouteFor(float lane, float spawnS) const {
    TrackRoute route;
    route.lane = lane;
    const float length = line().length();
    const int count = loop() ? std::max(8, int(std::lround(length / kWaypointSpacing)))
                             : int(length / kWaypointSpacing) + 1;
    const float step = loop() ? length / float(count) : kWaypointSpacing;
    route.startIndex = -1;
    for (int i = 0; i < count; ++i) {
      const float s = step * float(i);
      route.points.push_back(PoseAt(s, lane).position);
      if (route.startIndex < 0 && s > spawnS + 8.0f) route.startIndex = i;
    }
    if (route.startIndex < 0) route.startIndex = 0;
    return route;
  }

  void PlaceRoutes() {
    out_.playerRoute = RouteFor(kPlayerLane, out_.raceStart);
    for (int i = 0; i < opponents_; ++i)
      out_.opponentRoutes.push_back(RouteFor(kOpponentLanes[i], out_.raceStart + kGridRow * float(opponents_ - i)));
  }

  void PlaceGates() {
    if (loop()) {
      const float lap = line().length();
      out_.lapGates = {MarkAt(lap / 3.0f), MarkAt(2.0f * lap / 3.0f), MarkAt(0.0f)};
      // Just past the lap line, behind the grid: every truck gets its markers back for the new
      // lap even when its lap line crossing did not count.
      out_.reloadGates = {MarkAt(4.0f)};
      for (const TrackMark& g : out_.lapGates) taken_.Take(g.s, kClearance);
      return;
    }
    if (checkpoints_ > 0) {
      for (int k = 1; k <= checkpoints_; ++k) {
        out_.checkpoints.push_back(MarkAt(out_.raceStart + p_.length * float(k) / float(checkpoints_)));
        taken_.Take(out_.checkpoints.back().s, kClearance);
      }
      return;
    }
    out_.finish = {MarkAt(out_.finishS)};
  }

  void PlaceMarkersAndResets() {
    const float end = loop() ? line().length() - 10.0f : out_.finishS - 5.0f;
    for (float s = gridFront() + 15.0f; s <= end; s += kMarkerSpacing) out_.markers.push_back(MarkAt(s));
    // On an open route the run ends at the finish (or the last checkpoint, at the same place):
    // a reset point beyond it would put a truck where it can never cross the line.
    const float resetEnd = loop() ? line().length() : out_.finishS - TrackLayout::kResetClearOfFinish;
    for (float s = loop() ? 0.0f : out_.raceStart; s < resetEnd; s += kResetSpacing)
      out_.resetPoints.push_back(MarkAt(s));
  }

  void PlaceRamps() {
    if (p_.ramps <= 0) return;
    struct Candidate {
      float s, bend;
    };
    std::vector<Candidate> candidates;
    for (float s = zoneBegin(); s <= zoneEnd(); s += 10.0f) {
      const float bend = line().MaxCurvature(s - kRampWindowBefore, s + kRampWindowAfter);
      if (bend <= kRampMaxCurvature) candidates.push_back({s, bend});
    }
    // Evenly spread over the usable stretch: aim for equal gaps, take the straightest nearby.
    const float span = zoneEnd() - zoneBegin();
    for (int k = 0; k < p_.ramps; ++k) {
      const float target = zoneBegin() + span * (float(k) + 0.5f) / float(p_.ramps);
      const Candidate* best = nullptr;
      for (const Candidate& c : candidates) {
        if (!taken_.Free(c.s, TrackLayout::kRampLength + 60.0f)) continue;
        if (!best || std::abs(c.s - target) < std::abs(best->s - target)) best = &c;
      }
      if (!best) break;
      out_.ramps.push_back(MarkAt(best->s));
      taken_.Take(best->s, TrackLayout::kRampLength + 60.0f);
    }
    std::sort(out_.ramps.begin(), out_.ramps.end(), [](const TrackMark& a, const TrackMark& b) { return a.s < b.s; });
  }

  /// `count` things across the road, spread over the usable stretch, each in one of `lanes`:
  /// each aims at its share of the stretch and takes the nearest free spot to it.
  void PlaceAcross(int count, std::vector<TrackMark>& into, float halfLength, const std::vector<float>& lanes) {
    const float span = zoneEnd() - zoneBegin();
    const float room = halfLength + 6.0f;
    for (int k = 0; k < count; ++k) {
      const float target = zoneBegin() + span * (float(k) + rng_.Range(0.2f, 0.8f)) / float(count);
      for (float shift = 0.0f; shift < span; shift += 9.0f) {
        const float s = taken_.Free(target + shift, room) && target + shift <= zoneEnd() ? target + shift
                        : taken_.Free(target - shift, room) && target - shift >= zoneBegin() ? target - shift
                                                                                              : -1.0f;
        if (s < 0.0f) continue;
        taken_.Take(s, room);
        into.push_back(MarkAt(s, lanes[std::size_t(rng_.Pick(0, int(lanes.size()) - 1))]));
        break;
      }
    }
    std::sort(into.begin(), into.end(), [](const TrackMark& a, const TrackMark& b) { return a.s < b.s; });
  }

  void PlaceFences() {
    const float offset = out_.width * 0.5f + TrackLayout::kFenceOffset;
    const float length = line().length();
    const int count = loop() ? int(std::lround(length / 12.0f)) : int(length / 12.0f) + 1;
    const float step = loop() ? length / float(count) : length / float(count - 1);
    std::vector<glm::vec3> left, right;
    for (int i = 0; i < count; ++i) {
      const TrackFrame f = line().At(step * float(i));
      left.push_back(f.position - f.right * offset);
      right.push_back(f.position + f.right * offset);
    }
    if (loop()) {
      left.push_back(left.front());
      right.push_back(right.front());
    } else {
      // Barriers across both ends close the route.
      out_.fences.push_back({left.front(), right.front()});
      out_.fences.push_back({left.back(), right.back()});
    }
    out_.fences.push_back(std::move(left));
    out_.fences.push_back(std::move(right));
  }

  const TrackParams& p_;
  const int opponents_, checkpoints_;
  TrackLayout& out_;
  TrackRandom rng_;
  Occupancy taken_;
};

}  // namespace

TrackLayout GenerateTrack(const TrackParams& params, const LevelSettings& level) {
  TrackLayout layout;
  Placer(params, level, layout).Run();
  return layout;
}

}  // namespace mt::content
