// The track generator: the same numbers give the same layout, loops meet their lap gates in
// order, and every shipped level stays within what the computer driver can take.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/levels/LevelFiles.h"
#include "content/track/TrackGenerator.h"
#include "content/track/TrackShapes.h"
#include "platform/core/Paths.h"
#include "tests/support/GameplayFixture.h"

namespace mt::content {
namespace {

// Lays out tracks with GenerateTrack and measures the results as plain geometry. Two sources feed
// the tests: the hand-written cases of Shapes(), which cover open, loop and strip tracks, and the
// level records read from disk, which bring their own parameters and settings. A layout is judged
// by distance along its centre line, taken from NearestS or the s of a mark, and by straight
// distances between points. The tests here share nothing but the constant list of cases, so none
// depends on another having run first.
struct ShapeCase {
  const char* name;
  TrackParams params;
  LevelSettings level;  // its opponents and checkpoints
};

// The pickup and hazard counts are fixed, so the cases differ only in shape, seed, length,
// opponents and checkpoints. With checkpoints left at 0, a track that is not a loop ends at a
// finish line.
ShapeCase Case(const char* name, TrackShape shape, int seed, int length, int opponents, int checkpoints = 0) {
  ShapeCase c{name, {}, {}};
  c.params.shape = shape;
  c.params.seed = seed;
  c.params.length = length;
  c.params.nitro = 3;
  c.params.mines = 2;
  c.params.water = 1;
  c.params.ramps = 1;
  c.params.ammo = 2;
  c.level.TotalEnemies = opponents;
  c.level.checkpoints = checkpoints;
  return c;
}

const std::vector<ShapeCase>& Shapes() {
  // Built on the first call and kept for the rest of the run, so the reference handed out stays
  // valid.
  static const std::vector<ShapeCase> cases = {
      Case("sprint", TrackShape::Open, 11, 1500, 3),
      Case("long sprint", TrackShape::Open, 12345, 2600, 4),
      Case("checkpoint run", TrackShape::Open, 77, 2000, 2, 6),
      Case("short loop", TrackShape::Loop, 5, 900, 2),
      Case("long loop", TrackShape::Loop, 909, 2200, 4),
      Case("drag strip", TrackShape::Strip, 3, 1000, 1),
  };
  return cases;
}

/// Every number of a layout, in a fixed order.
std::vector<float> Fingerprint(const TrackLayout& t) {
  // Flat floats let two layouts be compared with a single == on vectors. That comparison is exact,
  // so even a difference of one rounding step between two runs counts as another layout.
  std::vector<float> f;
  auto pose = [&](const TrackPose& p) { f.insert(f.end(), {p.position.x, p.position.y, p.position.z, p.yaw}); };
  auto marks = [&](const std::vector<TrackMark>& list) {
    // The length goes in first, so a mark that moves from the end of one list to the start of the
    // next still changes the numbers.
    f.push_back(float(list.size()));
    // The comma keeps both calls in the loop's body: the mark's distance, then the four numbers of
    // its pose.
    for (const TrackMark& m : list) f.push_back(m.s), pose(m.pose);
  };
  auto route = [&](const TrackRoute& r) {
    f.push_back(r.lane);
    f.push_back(float(r.startIndex));
    for (const glm::vec3& p : r.points) f.insert(f.end(), {p.x, p.y, p.z});
  };
  for (const glm::vec2& s : t.line->samples()) f.insert(f.end(), {s.x, s.y});
  pose(t.playerSpawn);
  for (const TrackPose& p : t.opponentSpawns) pose(p);
  route(t.playerRoute);
  for (const TrackRoute& r : t.opponentRoutes) route(r);
  pose(t.camref);
  pose(t.startLights);
  for (const auto* list : {&t.lapGates, &t.reloadGates, &t.checkpoints, &t.finish, &t.markers, &t.resetPoints,
                           &t.nitro, &t.ammo, &t.mines, &t.water, &t.ramps})
    marks(*list);
  // Only the plan of a fence is compared; its heights are left out.
  for (const auto& fence : t.fences)
    for (const glm::vec3& p : fence) f.insert(f.end(), {p.x, p.z});
  return f;
}

/// Distance along a loop from `from` forwards to `to`.
float Ahead(float from, float to, float lap) {
  // fmod keeps the sign of its first argument, so a target behind the start comes out negative and
  // needs one lap added. On a lap of 900, going from 850 to 50 gives -800 and then 100.
  const float d = std::fmod(to - from, lap);
  return d < 0.0f ? d + lap : d;
}

// Projects the pose onto the centre line by x and z alone; height and heading play no part.
float SForward(const TrackLayout& t, const TrackPose& p) { return t.line->NearestS({p.position.x, p.position.z}); }

TEST(TrackGenerator, SameNumbersGiveTheSameLayout) {
  for (const ShapeCase& c : Shapes()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Fingerprint(GenerateTrack(c.params, c.level)), Fingerprint(GenerateTrack(c.params, c.level)));
  }
}

TEST(TrackGenerator, AnotherSeedGivesAnotherLayout) {
  for (const ShapeCase& c : Shapes()) {
    SCOPED_TRACE(c.name);
    TrackParams other = c.params;
    // Moving by one also checks that neighbouring seeds, such as 11 and 12, are told apart.
    other.seed += 1;
    EXPECT_NE(Fingerprint(GenerateTrack(c.params, c.level)), Fingerprint(GenerateTrack(other, c.level)));
  }
}

TEST(TrackGenerator, LoopsMeetTheirLapGatesInOrder) {
  for (const ShapeCase& c : Shapes()) {
    if (c.params.shape != TrackShape::Loop) continue;
    SCOPED_TRACE(c.name);
    const TrackLayout t = GenerateTrack(c.params, c.level);
    // Fatal, because the loop below reads gates 0 to 2 by index.
    ASSERT_EQ(t.lapGates.size(), 3u);
    EXPECT_TRUE(t.finish.empty()) << "a finish line on a loop would end the race at the first crossing";
    const float lap = t.line->length();
    const float spawn = SForward(t, t.playerSpawn);
    // Driving on from the grid: lapbooltwo near a third, lapbool near two thirds, then the line.
    float last = 0.0f;
    // These are distances from the line at s = 0; taking off `spawn` makes them distances from the
    // truck. With a lap of 900 and the truck 30 past the line they become 270, 570 and 870, each
    // with 45 allowed either way.
    const float expected[3] = {lap / 3.0f, 2.0f * lap / 3.0f, lap};
    for (int g = 0; g < 3; ++g) {
      SCOPED_TRACE(kLapGateTags[g]);
      const float along = Ahead(spawn, SForward(t, t.lapGates[std::size_t(g)].pose), lap);
      EXPECT_GT(along, last);
      EXPECT_NEAR(along, expected[g] - spawn, 0.05f * lap);
      last = along;
      // The gate stands across the road, facing the way the trucks drive.
      const TrackFrame f = t.line->At(t.lapGates[std::size_t(g)].s);
      EXPECT_NEAR(t.lapGates[std::size_t(g)].pose.yaw, f.yaw, 0.01f);
    }
    // Every truck starts past the lap line (an opponent counts its first crossing at once).
    for (const TrackPose& p : t.opponentSpawns) EXPECT_LT(Ahead(0.0f, SForward(t, p), lap), lap / 3.0f);
    ASSERT_EQ(t.reloadGates.size(), 1u);
    // The gate lies between the lap line and the player's truck, so driving on from the grid meets
    // it only after crossing the line.
    EXPECT_LT(Ahead(0.0f, t.reloadGates[0].s, lap), spawn) << "the marker reload must lie behind the grid";
  }
}

TEST(TrackGenerator, GridKeepsTrucksApartAndRoutesStartAhead) {
  for (const ShapeCase& c : Shapes()) {
    SCOPED_TRACE(c.name);
    const TrackLayout t = GenerateTrack(c.params, c.level);
    // Both counts are fatal because routes and spawns are paired by index below.
    ASSERT_EQ(int(t.opponentSpawns.size()), c.level.TotalEnemies);
    ASSERT_EQ(int(t.opponentRoutes.size()), c.level.TotalEnemies);
    std::vector<TrackPose> all = t.opponentSpawns;
    // The player goes in last, so the highest index in a failure message is the player's truck.
    all.push_back(t.playerSpawn);
    for (std::size_t a = 0; a < all.size(); ++a)
      for (std::size_t b = a + 1; b < all.size(); ++b)
        EXPECT_GT(glm::length(all[a].position - all[b].position), 6.0f) << a << " and " << b;
    std::vector<std::pair<const TrackRoute*, TrackPose>> routes = {{&t.playerRoute, t.playerSpawn}};
    for (std::size_t i = 0; i < t.opponentRoutes.size(); ++i) routes.push_back({&t.opponentRoutes[i], t.opponentSpawns[i]});
    for (const auto& [route, spawn] : routes) {
      // A truck joins its route at startIndex, which need not be the first point.
      const glm::vec3 first = route->points[std::size_t(route->startIndex)];
      // Yaw is in degrees about the y axis: 0 looks along +z and 90 along +x.
      const glm::vec3 fwd(std::sin(glm::radians(spawn.yaw)), 0, std::cos(glm::radians(spawn.yaw)));
      const glm::vec3 toFirst = first - spawn.position;
      EXPECT_GT(glm::dot(toFirst, fwd), 5.0f) << "the first waypoint lies ahead of the truck";
      EXPECT_LT(glm::length(toFirst), 25.0f);
      // The second vector is `fwd` turned a quarter in the ground plane, so the product is the
      // sideways miss alone. At yaw 0 it is the x axis, and a waypoint 1.2 to the side fails
      // however far ahead it lies.
      EXPECT_LT(std::abs(glm::dot(toFirst, glm::vec3(fwd.z, 0, -fwd.x))), 1.0f) << "the truck stands in its lane";
    }
  }
}

std::vector<LevelEntry> LevelsIn(const std::filesystem::path& dir) {
  LevelTable table = LoadLevelTable(dir);
  std::vector<LevelEntry> all = table.levels;
  // The xtreme levels are kept in a list of their own and join the others here, so they meet the
  // same limits.
  all.insert(all.end(), table.xtreme.begin(), table.xtreme.end());
  return all;
}

std::vector<LevelEntry> ShippedLevels() { return LevelsIn(engine::DataDir() / "levels"); }

std::string Name(const LevelEntry& r) { return std::string(r.group->name) + " " + std::to_string(r.level); }

TEST(TrackGenerator, ShippedLevelsStayWithinTheDrivingLimits) {
  for (const LevelEntry& r : ShippedLevels()) {
    SCOPED_TRACE(Name(r));
    const TrackLayout t = GenerateTrack(r.track, r.settings);
    EXPECT_GE(t.width, 14.0f);
    const float minRadius = r.track.shape == TrackShape::Loop ? kMinRadiusLoop : kMinRadiusOpen;
    // Curvature is one over the radius, so the smallest radius sets the largest curvature. A
    // radius of 50 would allow 0.02, or 0.0204 with the two percent of slack.
    EXPECT_LE(t.line->MaxCurvature(), 1.0f / minRadius * 1.02f);
    // Consecutive route points are evenly spaced: no jumps or folds for the driver to follow.
    for (const TrackRoute* route : {&t.playerRoute}) {
      for (std::size_t i = 1; i < route->points.size(); ++i)
        EXPECT_NEAR(glm::length(route->points[i] - route->points[i - 1]), kWaypointSpacing, 3.0f);
    }
    // Far-apart stretches of road never come near each other.
    const auto& pts = t.line->samples();
    // Two roads side by side each need half a width and one fence offset on the facing side, which
    // makes one width and two offsets. The last 4 keeps their fences apart.
    const float clear = t.width + 2.0f * TrackLayout::kFenceOffset + 4.0f;
    // Every tenth sample is enough to find a fold. The partner starts 60 samples further on,
    // because points close together along the road are also close in space.
    for (std::size_t i = 0; i < pts.size(); i += 10)
      for (std::size_t j = i + 60; j < pts.size(); j += 10) {
        // On a closed line the first and last samples are neighbours too. This is the gap across
        // the join: with 400 samples, i = 10 and j = 380 it is 30, so the pair is skipped.
        if (t.line->closed() && pts.size() - j + i < 60) continue;
        ASSERT_GT(glm::length(pts[i] - pts[j]), clear) << "samples " << i << " and " << j;
      }
    // A race at about 100 km/h lasts a sensible time.
    const float metres =
        r.track.shape == TrackShape::Loop ? t.line->length() * float(r.settings.laps) : float(r.track.length);
    // 100 km/h is about 27.8 m/s, so the sprint window means roughly 1250 to 2500 m, and the
    // window for laps roughly 3330 to 6670 m over the whole race.
    const float seconds = metres / (100.0f / 3.6f);
    if (r.group->group == LevelGroup::Sprint) {
      EXPECT_TRUE(seconds >= 45.0f && seconds <= 90.0f) << seconds;
    }
    if (r.group->group == LevelGroup::Laps) {
      EXPECT_TRUE(seconds >= 120.0f && seconds <= 240.0f) << seconds;
    }
  }
}

TEST(TrackGenerator, ShippedAndTestLevelsHoldWhatTheirRecordsAskFor) {
  std::vector<LevelEntry> levels = ShippedLevels();
  const std::vector<LevelEntry> test = LevelsIn(test::GameplayFixture::LevelsDir());
  levels.insert(levels.end(), test.begin(), test.end());
  for (const LevelEntry& r : levels) {
    SCOPED_TRACE(r.file.string() + ": " + Name(r));
    const TrackLayout t = GenerateTrack(r.track, r.settings);
    EXPECT_EQ(int(t.checkpoints.size()), r.settings.checkpoints);
    EXPECT_EQ(int(t.nitro.size()), r.track.nitro);
    EXPECT_EQ(int(t.mines.size()), r.track.mines);
    EXPECT_EQ(int(t.water.size()), r.track.water);
    EXPECT_EQ(int(t.ramps.size()), r.track.ramps);
    EXPECT_EQ(int(t.ammo.size()), r.track.ammo);
    // A loop ends by its laps and a checkpoint run at its last checkpoint, so neither may have a
    // finish line.
    EXPECT_EQ(t.finish.size(), r.track.shape != TrackShape::Loop && r.settings.checkpoints == 0 ? 1u : 0u);
    EXPECT_GT(t.markers.size(), 20u);
    EXPECT_GT(t.resetPoints.size(), 20u);
  }
}

// A reset never puts a truck past the line that ends its run, and the finish line, which reaches
// well beyond the fences, lies clear of every earlier stretch of the road.
TEST(TrackGenerator, ResetsStayBeforeTheFinishAndTheFinishIsClearOfTheRoadBefore) {
  std::vector<LevelEntry> levels = ShippedLevels();
  const std::vector<LevelEntry> test = LevelsIn(test::GameplayFixture::LevelsDir());
  levels.insert(levels.end(), test.begin(), test.end());
  for (const LevelEntry& r : levels) {
    if (r.track.shape == TrackShape::Loop) continue;
    SCOPED_TRACE(r.file.string() + ": " + Name(r));
    const TrackLayout t = GenerateTrack(r.track, r.settings);
    // Without a finish line the last checkpoint ends the run, and the resets must stay clear of
    // that instead.
    const std::vector<TrackMark>& ends = t.finish.empty() ? t.checkpoints : t.finish;
    ASSERT_FALSE(ends.empty());
    const TrackMark& end = ends.back();
    for (const TrackMark& p : t.resetPoints) EXPECT_LE(p.s, end.s - TrackLayout::kResetClearOfFinish);
    if (t.finish.empty()) continue;
    // The first three terms reach from the middle of the road to the end of the finish line. The
    // last half width is there because the samples below are centre points, and the road around
    // them is that much wider.
    const float reach = 0.5f * t.width + TrackLayout::kFenceOffset + TrackLayout::kFinishVergeReach + 0.5f * t.width;
    const glm::vec2 at{end.pose.position.x, end.pose.position.z};
    for (const glm::vec2& p : t.line->samples()) {
      if (glm::distance(p, at) < reach) {
        // A sample this near must belong to the final approach. With a reach of 40 and the finish
        // at 1500, one at 1430 passes and one at 900 fails.
        EXPECT_GT(t.line->NearestS(p), end.s - 2.0f * reach) << "the road comes back by the finish";
      }
    }
  }
}

TEST(TrackGenerator, CheckpointCountdownLeavesTimeAtASteadyPace) {
  // A truck that averages 70 km/h from the green light reaches every checkpoint in time.
  const float pace = 70.0f / 3.6f;
  for (const LevelEntry& r : ShippedLevels()) {
    if (!r.settings.CheckPoint) continue;
    SCOPED_TRACE(Name(r));
    const TrackLayout t = GenerateTrack(r.track, r.settings);
    float budget = float(r.settings.checkpointstarttime);
    for (std::size_t k = 0; k < t.checkpoints.size(); ++k) {
      // Distances count from raceStart, not from s = 0, since the clock starts with the truck
      // already on the grid.
      const float needed = (t.checkpoints[k].s - t.raceStart) / pace;
      EXPECT_LT(needed, budget) << "checkpoint " << k + 1;
      // Time not used carries over to the next leg. With 40 s at the start and 25 s per
      // checkpoint, the third must be reached within 90 s.
      budget += float(r.settings.checkpointtime);
    }
  }
}

}  // namespace
}  // namespace mt::content
