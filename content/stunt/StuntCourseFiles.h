#pragma once
// The stunt courses of data/stunt/*.json: per course its reward and the numbers its layout is
// generated from. Files are read in name order; the courses keep the order they are listed in,
// which is the order the menu's stunt list numbers them.
#include <filesystem>
#include <vector>

#include "content/stunt/StuntCourseParams.h"

namespace mt::content {

struct StuntCourseEntry {
  int racePrice = 0;
  StuntCourseParams course;
};

/// Reads every course; bad data is a ContentError naming the file and the key. No course at all
/// is an error too: the stunt scene has nothing to play without one.
std::vector<StuntCourseEntry> LoadStuntCourses(const std::filesystem::path& dir);

}  // namespace mt::content
