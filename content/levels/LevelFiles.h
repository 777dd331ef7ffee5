#pragma once
// The level files, data/levels/<group>.json, one per level group of LevelGroups.h. Each record
// is read straight into the LevelSettings of its level object and the TrackParams its track is
// generated from, by one table of keys; the mode flags come from the level type's rule.
#include <filesystem>
#include <vector>

#include "content/track/TrackParams.h"
#include "gameplay/LevelGroups.h"
#include "gameplay/LevelSettings.h"

namespace mt::content {

/// One record of a level file.
struct LevelEntry {
  std::filesystem::path file;            // the data file it came from, for messages
  const LevelGroupRule* group = nullptr;
  int level = 0;                         // index in Levels, or in XtrememodeLevels for the xtreme group
  LevelSettings settings;
  TrackParams track;
};

/// The race and combat levels 0..56, and the xtreme levels.
struct LevelTable {
  std::vector<LevelEntry> levels;
  std::vector<LevelEntry> xtreme;
};

/// The game ships at least this many xtreme levels.
inline constexpr int kMinXtremeLevels = 6;

/// Reads one group file; every bad record is a ContentError naming the file and the key.
std::vector<LevelEntry> LoadLevelGroup(const std::filesystem::path& file);
/// Reads the file of every group in `dir`: Levels 0..56 each given exactly once, and the xtreme list.
LevelTable LoadLevelTable(const std::filesystem::path& dir);

}  // namespace mt::content
