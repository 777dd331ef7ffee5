#include "content/track/RoadsidePlan.h"

#include <algorithm>
#include <cmath>

#include "content/track/TerrainRelief.h"
#include "content/track/TrackRandom.h"

namespace mt::content {
namespace {

constexpr float kTreesPerMetre = 0.5f;    // tree candidates per metre of road and side, at full density
constexpr float kRocksPerMetre = 0.12f;
constexpr float kHousesPerMetre = 0.05f;
constexpr float kTuftSpacing = 3.2f;      // metres between grass tufts along the verge
constexpr float kLampSpacing = 60.0f;
constexpr float kNearest = 7.0f;          // trees, rocks and houses keep this far beyond the road's edge
constexpr float kStandLength = 36.0f, kStandGap = 9.0f;  // the stands: length, and distance beyond the edge
constexpr float kClearOfRoad = 6.0f;      // nothing stands nearer than this to another stretch of the road

class Planner {
 public:
  Planner(const TrackLayout& layout, const SceneryMix& mix, float density, std::uint32_t seed)
      : t_(layout), mix_(mix), density_(std::clamp(density, 0.0f, 1.0f)), rng_(seed),
        edge_(layout.width * 0.5f) {}

  std::vector<RoadsidePiece> Run() {
    PlanStands();
    for (int side : {-1, 1}) {
      PlanLamps(side);
      if (density_ <= 0.0f) continue;
      PlanScattered(side, kTreesPerMetre * mix_.trees, kNearest, [this] { return TreeKind(); });
      PlanScattered(side, kRocksPerMetre * mix_.rocks, kNearest, [] { return RoadsideKind::Rock; });
      PlanScattered(side, kHousesPerMetre * mix_.houses, 30.0f, [] { return RoadsideKind::House; });
      PlanGrass(side);
    }
    return std::move(out_);
  }

 private:
  float Length() const { return t_.line->length(); }
  /// The point `offset` metres beyond the edge on `side`, at distance `s` along the road.
  glm::vec3 Beside(float s, int side, float offset) const {
    const TrackFrame f = t_.line->At(s);
    return f.position + f.right * (float(side) * (edge_ + offset));
  }
  float FromEdge(const glm::vec3& p) const { return t_.line->DistanceTo({p.x, p.z}) - edge_; }
  bool ClearOfRoad(const glm::vec3& p, float margin) const { return FromEdge(p) >= margin; }
  /// Stretches of road where the stands are: the start and, on routes with an end, the finish.
  bool NearStands(float s) const {
    for (float at : StandPlaces())
      if (s > at - 12.0f && s < at + kStandLength + 12.0f) return true;
    return false;
  }
  std::vector<float> StandPlaces() const {
    std::vector<float> at = {std::max(0.0f, t_.raceStart - 6.0f)};
    if (!t_.line->closed() && !t_.finish.empty()) at.push_back(t_.finishS - kStandLength * 0.5f);
    return at;
  }

  RoadsideKind TreeKind() {
    const float total = mix_.broadTrees + mix_.firs + mix_.bushes;
    const float pick = rng_.Unit() * std::max(total, 1e-3f);
    if (pick < mix_.firs) return RoadsideKind::Fir;
    if (pick < mix_.firs + mix_.broadTrees) return RoadsideKind::BroadTree;
    return RoadsideKind::Bush;
  }

  void Put(const glm::vec3& p, float yaw, RoadsideKind kind, float scale) {
    out_.push_back({{p, yaw}, kind, scale, rng_.Range(0.85f, 1.15f)});
  }

  /// Candidates evenly along the road at a random distance out, each kept with the density
  /// there: the scenery thins out away from the road.
  template <class Kind>
  void PlanScattered(int side, float perMetre, float nearest, Kind kind) {
    const float rate = perMetre * density_;
    if (rate <= 0.0f) return;
    const float step = 1.0f / rate;
    for (float s = rng_.Range(0.0f, step); s < Length(); s += step * rng_.Range(0.5f, 1.5f)) {
      const float offset = rng_.Range(nearest, kSceneryReach);
      const RoadsideKind k = kind();
      const float keep = rng_.Unit(), scale = rng_.Range(0.75f, 1.35f), yaw = rng_.Range(0.0f, 360.0f);
      if (keep >= SceneryDensityAt(offset) || (offset < 40.0f && NearStands(s))) continue;
      glm::vec3 p = Beside(s, side, offset);
      const float fromEdge = FromEdge(p);
      if (fromEdge < (k == RoadsideKind::House ? 20.0f : kClearOfRoad)) continue;
      // On the land's swells; a house sits a little into the slope.
      p.y = LandHeight({p.x, p.z}, fromEdge) - (k == RoadsideKind::House ? 0.4f : 0.0f);
      // Houses face the road.
      Put(p, k == RoadsideKind::House ? t_.line->At(s).yaw + (side < 0 ? 90.0f : -90.0f) + yaw * 0.05f - 9.0f : yaw,
          k, k == RoadsideKind::Rock ? scale * scale : scale);
    }
  }

  void PlanGrass(int side) {
    const float rate = mix_.grass * density_;
    if (rate <= 0.0f) return;
    for (float s = 0.0f; s < Length(); s += kTuftSpacing / rate * rng_.Range(0.6f, 1.4f)) {
      const float offset = rng_.Range(2.5f, 16.0f), yaw = rng_.Range(0.0f, 360.0f), scale = rng_.Range(0.6f, 1.3f);
      const glm::vec3 p = Beside(s, side, offset);
      if (ClearOfRoad(p, 2.0f)) Put(p, yaw, RoadsideKind::Grass, scale);
    }
  }

  void PlanLamps(int side) {
    // Just behind the fence, leaning over the road.
    for (float s = 20.0f; s < Length(); s += kLampSpacing) {
      const glm::vec3 p = Beside(s, side, 4.0f);
      if (ClearOfRoad(p, 3.0f)) out_.push_back({{p, t_.line->At(s).yaw + (side < 0 ? 90.0f : -90.0f)}, RoadsideKind::Lamp});
    }
  }

  void PlanStands() {
    for (float at : StandPlaces())
      for (int side : {-1, 1}) {
        const float mid = at + kStandLength * 0.5f;
        const glm::vec3 p = Beside(mid, side, kStandGap);
        if (!ClearOfRoad(p, kStandGap - 1.0f)) continue;
        // Facing the road: the stand's +Z looks across it.
        out_.push_back({{p, t_.line->At(mid).yaw + (side < 0 ? 90.0f : -90.0f)}, RoadsideKind::Stand, kStandLength});
        for (float f = at; f <= at + kStandLength; f += 12.0f)
          out_.push_back({{Beside(f, side, 3.0f), t_.line->At(f).yaw}, RoadsideKind::Flag});
      }
  }

  const TrackLayout& t_;
  const SceneryMix& mix_;
  const float density_;
  TrackRandom rng_;
  const float edge_;
  std::vector<RoadsidePiece> out_;
};

}  // namespace

float SceneryDensityAt(float metresFromEdge) {
  const float t = std::clamp(metresFromEdge / kSceneryReach, 0.0f, 1.0f);
  return (1.0f - t) * (1.0f - t);
}

float SceneryDensityForTier(int tier) {
  switch (tier) {
    case 1: return 0.0f;
    case 3: return 0.55f;
    default: return 1.0f;
  }
}

std::vector<RoadsidePiece> PlanRoadside(const TrackLayout& layout, const SceneryMix& mix, float density,
                                        std::uint32_t seed) {
  if (!layout.line) return {};
  return Planner(layout, mix, density, seed).Run();
}

}  // namespace mt::content
