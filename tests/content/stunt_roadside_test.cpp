// The stunt courses wear the race tracks' roadside, and none of it stands where a truck can
// be: on or under the decks, the ramps, the pipes and banks, or on the catch fence below.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "content/stunt/StuntCourseFiles.h"
#include "content/stunt/StuntCourseGenerator.h"
#include "content/stunt/StuntRoadside.h"
#include "content/track/RoadsidePlan.h"
#include "platform/core/Paths.h"

namespace mt::content {
namespace {

/// How far the footprint of a piece reaches from its place across the course (x) and along it
/// (z), at its largest. A stand's front faces the course and its tiers climb away from it.
glm::vec2 Reach(const RoadsidePiece& p) {
  switch (p.kind) {
    case RoadsideKind::House: return glm::vec2(6.0f * p.scale);
    case RoadsideKind::Stand: return {1.0f, 0.5f * p.scale};
    case RoadsideKind::Fir:
    case RoadsideKind::BroadTree: return glm::vec2(2.5f * p.scale);
    case RoadsideKind::Rock: return glm::vec2(1.6f * p.scale);
    default: return glm::vec2(0.5f);
  }
}

bool Overlaps(const RoadsidePiece& p, const StuntBox& box) {
  const glm::vec2 r = Reach(p);
  const glm::vec3 d = glm::abs(p.pose.position - box.centre);
  return d.x < 0.5f * box.size.x + r.x && d.z < 0.5f * box.size.z + r.y;
}

TEST(StuntRoadside, EveryShippedCourseIsDressedClearOfItsObstacles) {
  const auto courses = LoadStuntCourses(engine::DataDir() / "stunt");
  ASSERT_FALSE(courses.empty());
  for (std::size_t i = 0; i < courses.size(); ++i) {
    SCOPED_TRACE("course " + std::to_string(i + 1));
    const StuntCourseLayout course = GenerateStuntCourse(courses[i].course);
    const TrackLayout road = StuntRoadsideLayout(course);
    const auto plan = PlanRoadside(road, SceneryMix{}, 1.0f, 11u);
    std::map<RoadsideKind, int> kinds;
    for (const RoadsidePiece& p : plan) {
      ++kinds[p.kind];
      ASSERT_FALSE(Overlaps(p, course.catchFence))
          << "piece " << int(p.kind) << " on the catch fence at " << p.pose.position.x << ", " << p.pose.position.z;
      for (const auto* boxes : {&course.decks, &course.ramps, &course.pipes, &course.banks, &course.fences})
        for (const StuntBox& b : *boxes) ASSERT_FALSE(Overlaps(p, b));
    }
    EXPECT_GT(kinds[RoadsideKind::Fir] + kinds[RoadsideKind::BroadTree], 20) << "trees along the course";
    EXPECT_EQ(kinds[RoadsideKind::Stand], 4) << "stands at the start and at the finish, both sides";
    EXPECT_GT(kinds[RoadsideKind::Lamp], 0);
  }
}

TEST(StuntRoadside, TheStandsFaceTheStartAndTheFinish) {
  const StuntCourseLayout course = GenerateStuntCourse(StuntCourseParams{});
  const TrackLayout road = StuntRoadsideLayout(course);
  std::vector<float> standZ;
  for (const RoadsidePiece& p : PlanRoadside(road, SceneryMix{}, 1.0f, 3u))
    if (p.kind == RoadsideKind::Stand) standZ.push_back(p.pose.position.z);
  ASSERT_EQ(standZ.size(), 4u);
  std::sort(standZ.begin(), standZ.end());
  EXPECT_NEAR(standZ.front(), course.spawn.z + 12.0f, 15.0f) << "beside the start";
  EXPECT_NEAR(standZ.back(), course.finish.centre.z, 15.0f) << "beside the finish";
}

}  // namespace
}  // namespace mt::content
