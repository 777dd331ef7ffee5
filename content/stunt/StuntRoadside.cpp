/*
 * Describes a stunt course as a straight, open road covering the catch fence, in the form
 * BuildRoadside takes.
 */
#include "content/stunt/StuntRoadside.h"

#include <memory>
#include <vector>

#include "content/track/TrackShapes.h"

namespace mt::content {

TrackLayout StuntRoadsideLayout(const StuntCourseLayout& course) {
  const StuntBox& floor = course.catchFence;
  const float startZ = floor.centre.z - 0.5f * floor.size.z, endZ = floor.centre.z + 0.5f * floor.size.z;
  TrackLayout t;
  t.line = std::make_shared<const Centerline>(std::vector<glm::vec2>{{floor.centre.x, startZ}, {floor.centre.x, endZ}},
                                              false, kLineStep);
  t.width = floor.size.x;
  // Road distances count from the fence's near edge: if that is at z = -40, a spawn at z = 5 lies
  // at 45.
  t.raceStart = course.spawn.z - startZ;
  t.finishS = course.finish.centre.z - startZ;
  t.finish.push_back({t.finishS, {{course.finish.centre.x, 0.0f, course.finish.centre.z}, 0.0f}});
  return t;
}

}  // namespace mt::content
