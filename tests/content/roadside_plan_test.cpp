// The roadside scenery plan: it thins out away from the road and on weaker devices, keeps off
// every stretch of the road, follows the location's mix and puts the crowd at the start.
#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "content/track/RoadsidePlan.h"
#include "content/track/TrackGenerator.h"

namespace mt::content {
namespace {

// Checks the list of pieces PlanRoadside returns for generated tracks, with no scene built. Most
// tests share one open track and vary the mix, the density or the seed handed to the plan, then
// measure the pieces from the road's edge or count them by kind. The seeds are fixed, so the
// counts repeat from run to run, but the thresholds were met by these very tracks and a change to
// the generator can move them.
TrackLayout Layout(TrackShape shape, int seed, int length) {
  TrackParams params;
  params.shape = shape;
  params.seed = seed;
  params.length = length;
  LevelSettings level;
  level.TotalEnemies = 2;
  return GenerateTrack(params, level);
}

// Generated on the first call and then reused; the const reference keeps one test from altering
// the track another reads.
const TrackLayout& Sprint() {
  static const TrackLayout t = Layout(TrackShape::Open, 11, 2500);
  return t;
}

// Half the width comes off the distance to the road's line: on a road 12 wide, a piece 16 from the
// line is 10 from the edge. A negative result means the piece stands on the road.
float FromEdge(const TrackLayout& t, const RoadsidePiece& p) {
  return t.line->DistanceTo({p.pose.position.x, p.pose.position.z}) - t.width * 0.5f;
}

// The kinds whose number follows the density. Grass is counted apart, and lamps, stands and flags
// stay at any density. A new scattered kind has to be added here, or the ratios below miss it.
bool Scattered(RoadsideKind k) {
  return k == RoadsideKind::Fir || k == RoadsideKind::BroadTree || k == RoadsideKind::Bush || k == RoadsideKind::Rock ||
         k == RoadsideKind::House;
}

// Takes a plain function pointer, so a lambda passed here must capture nothing.
std::size_t Count(const std::vector<RoadsidePiece>& plan, bool (*which)(RoadsideKind)) {
  return std::size_t(std::count_if(plan.begin(), plan.end(), [&](const RoadsidePiece& p) { return which(p.kind); }));
}

TEST(RoadsidePlan, ThinsOutWithTheDistanceFromTheRoad) {
  const auto plan = PlanRoadside(Sprint(), SceneryMix{}, 1.0f, 7u);
  // Pieces per metre of width in four bands out from the edge: each band sparser than the last.
  const float bands[] = {7.0f, 35.0f, 70.0f, 105.0f, kSceneryReach};
  float perMetre[4] = {};
  for (const RoadsidePiece& p : plan) {
    if (!Scattered(p.kind)) continue;
    const float d = FromEdge(Sprint(), p);
    ASSERT_LE(d, kSceneryReach + 1.0f) << "nothing beyond the scenery's reach";
    // A piece adds one over its band's width, which makes bands of unlike width comparable: 14
    // pieces in the first, 28 wide, give 0.5. Pieces closer than 7 to the edge fall in no band.
    for (int b = 0; b < 4; ++b)
      if (d >= bands[b] && d < bands[b + 1]) perMetre[b] += 1.0f / (bands[b + 1] - bands[b]);
  }
  for (int b = 0; b + 1 < 4; ++b) EXPECT_GT(perMetre[b], 1.4f * perMetre[b + 1]) << "band " << b;
  // An empty last band would satisfy the ratio above, so it needs its own check.
  EXPECT_GT(perMetre[3], 0.0f);
}

TEST(RoadsidePlan, TheDensityFallsSmoothlyToNothingAtTheReach) {
  EXPECT_FLOAT_EQ(SceneryDensityAt(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(SceneryDensityAt(kSceneryReach), 0.0f);
  EXPECT_FLOAT_EQ(SceneryDensityAt(kSceneryReach * 3.0f), 0.0f);
  // The last step may look past the reach, where the density is 0, so it must still be above 0
  // just inside.
  for (float d = 0.0f; d < kSceneryReach; d += 10.0f) EXPECT_GT(SceneryDensityAt(d), SceneryDensityAt(d + 10.0f)) << d;
}

TEST(RoadsidePlan, WeakerDevicesGetLessOfItButTheLampsAndStandsStay) {
  struct Tier {
    int tier;
    float density;
  };
  // Tier 0 gets the full density like tier 4; tier 1 is the one left with no scattered scenery.
  for (const Tier t : {Tier{4, 1.0f}, Tier{0, 1.0f}, Tier{3, 0.55f}, Tier{1, 0.0f}})
    EXPECT_FLOAT_EQ(SceneryDensityForTier(t.tier), t.density) << "tier " << t.tier;

  const auto full = PlanRoadside(Sprint(), SceneryMix{}, 1.0f, 7u);
  const auto thin = PlanRoadside(Sprint(), SceneryMix{}, 0.55f, 7u);
  const auto none = PlanRoadside(Sprint(), SceneryMix{}, 0.0f, 7u);
  const double ratio = double(Count(thin, Scattered)) / double(Count(full, Scattered));
  // The share is only approximate: of 1000 scattered pieces at full density, 450 to 650 may
  // remain.
  EXPECT_NEAR(ratio, 0.55, 0.1);
  EXPECT_EQ(Count(none, Scattered), 0u);
  EXPECT_EQ(Count(none, [](RoadsideKind k) { return k == RoadsideKind::Grass; }), 0u);
  auto kept = [](RoadsideKind k) { return k == RoadsideKind::Lamp || k == RoadsideKind::Stand || k == RoadsideKind::Flag; };
  EXPECT_EQ(Count(none, kept), Count(full, kept));
  // Equal counts would also hold if neither plan had any of these.
  EXPECT_GT(Count(none, kept), 0u);
}

TEST(RoadsidePlan, KeepsOffEveryStretchOfTheRoadOnEveryShape) {
  for (const TrackLayout& t : {Sprint(), Layout(TrackShape::Loop, 5, 900), Layout(TrackShape::Strip, 3, 1000)}) {
    for (const RoadsidePiece& p : PlanRoadside(t, SceneryMix{}, 1.0f, 3u)) {
      // The gap runs to the piece's position, not to its outline, so a house needs far more room
      // than a tuft of grass.
      const float least = p.kind == RoadsideKind::House ? 20.0f : p.kind == RoadsideKind::Grass ? 2.0f : 3.0f;
      ASSERT_GE(FromEdge(t, p), least - 0.01f) << "piece kind " << int(p.kind);
    }
  }
}

TEST(RoadsidePlan, TheSameTrackAndSeedGiveTheSameScenery) {
  const auto a = PlanRoadside(Sprint(), SceneryMix{}, 1.0f, 9u), b = PlanRoadside(Sprint(), SceneryMix{}, 1.0f, 9u);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].pose.position, b[i].pose.position);
    EXPECT_EQ(a[i].kind, b[i].kind);
  }
  const auto firstTree = [](const std::vector<RoadsidePiece>& plan) {
    return std::find_if(plan.begin(), plan.end(), [](const RoadsidePiece& p) { return Scattered(p.kind); })->pose.position;
  };
  EXPECT_NE(firstTree(PlanRoadside(Sprint(), SceneryMix{}, 1.0f, 10u)), firstTree(a)) << "another seed, other places";
}

TEST(RoadsidePlan, TheLocationsMixDecidesWhatGrows) {
  SceneryMix pines;
  pines.firs = 1.0f, pines.broadTrees = 0.0f, pines.bushes = 0.0f, pines.rocks = 0.0f, pines.houses = 0.0f;
  SceneryMix stony = pines;
  // The firs share of 1.0 is carried over from pines, so this also shows that trees at 0 overrules
  // it.
  stony.trees = 0.0f, stony.rocks = 1.2f;
  std::map<RoadsideKind, int> forest, desert;
  for (const RoadsidePiece& p : PlanRoadside(Sprint(), pines, 1.0f, 1u)) ++forest[p.kind];
  for (const RoadsidePiece& p : PlanRoadside(Sprint(), stony, 1.0f, 1u)) ++desert[p.kind];
  EXPECT_GT(forest[RoadsideKind::Fir], 300);
  // Indexing the map adds a missing kind with a count of 0, so kinds that were never planned can
  // be summed here.
  EXPECT_EQ(forest[RoadsideKind::BroadTree] + forest[RoadsideKind::Bush] + forest[RoadsideKind::Rock], 0);
  EXPECT_EQ(desert[RoadsideKind::Fir], 0);
  EXPECT_GT(desert[RoadsideKind::Rock], 60);
}

TEST(RoadsidePlan, StandsWithFlagsFlankTheStartAndTheFinish) {
  const TrackLayout& t = Sprint();
  std::vector<float> stands;
  for (const RoadsidePiece& p : PlanRoadside(t, SceneryMix{}, 1.0f, 7u))
    if (p.kind == RoadsideKind::Stand) stands.push_back(t.line->NearestS({p.pose.position.x, p.pose.position.z}));
  ASSERT_EQ(stands.size(), 4u) << "both sides of the start and of the finish";
  const auto near = [&](float s) {
    return std::count_if(stands.begin(), stands.end(), [&](float at) { return std::abs(at - s) < 40.0f; });
  };
  // Distances run along the track, so stands on both sides count together. With four in all, two
  // here and two at the finish leave none elsewhere, as long as the two lines are at least 80
  // apart.
  EXPECT_EQ(near(t.raceStart), 2);
  EXPECT_EQ(near(t.finishS), 2);
}

}  // namespace
}  // namespace mt::content
