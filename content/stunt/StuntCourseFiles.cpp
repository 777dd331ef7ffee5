/*
 * Reads the JSON files of the course folder in sorted order and joins their course entries into
 * one list. Each number is read together with its allowed range, and optional ones fall back to a
 * default.
 */
#include "content/stunt/StuntCourseFiles.h"

#include <algorithm>

#include "content/common/ContentError.h"
#include "content/common/JsonData.h"

namespace mt::content {
namespace {

StuntCourseEntry ReadCourse(const JsonNode& n) {
  StuntCourseEntry e;
  e.racePrice = n.Int("price", 0, 1000000);
  StuntCourseParams& c = e.course;
  c.seed = n.Int("seed", 0, 1 << 30);
  c.flats = n.Int("flats", 0, 20);
  c.ramps = n.Int("ramps", 0, 20);
  c.gaps = n.IntOr("gaps", 0, 0, 20);
  // The field's own initial value serves as the fallback, so defaults for lengths, widths and
  // speed are kept in StuntCourseParams alone.
  c.gapLength = n.FloatOr("gapLength", c.gapLength, 2.0f, 14.0f);
  c.bridges = n.IntOr("bridges", 0, 0, 20);
  c.bridgeWidth = n.FloatOr("bridgeWidth", c.bridgeWidth, 4.5f, 16.0f);
  c.bridgeLength = n.FloatOr("bridgeLength", c.bridgeLength, 10.0f, 80.0f);
  c.pipes = n.IntOr("pipes", 0, 0, 20);
  c.walls = n.IntOr("walls", 0, 0, 20);
  c.objects = n.IntOr("objects", 0, 0, 40);
  c.objectInset = n.FloatOr("objectInset", c.objectInset, 3.2f, 6.8f);
  c.cruiseSpeed = n.FloatOr("cruiseSpeed", c.cruiseSpeed, 40.0f, 120.0f);
  return e;
}

}  // namespace

std::vector<StuntCourseEntry> LoadStuntCourses(const std::filesystem::path& dir) {
  if (!std::filesystem::is_directory(dir)) throw ContentError(dir, "is missing (the stunt courses live there)");
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  // Directory iteration has no fixed order, and course numbers depend on it. Names sort as text,
  // so course10.json comes before course2.json.
  std::sort(files.begin(), files.end());
  std::vector<StuntCourseEntry> courses;
  for (const auto& path : files) {
    const JsonFile file(path);
    for (const JsonNode& n : file.root().Array("courses")) courses.push_back(ReadCourse(n));
    // Must follow the loop, since keys count as read only after ReadCourse asks for them.
    file.RejectUnreadKeys();
  }
  if (courses.empty()) throw ContentError(dir, "holds no stunt course");
  return courses;
}

}  // namespace mt::content
