#pragma once
// The few numbers per level that data/levels/*.json hold: what kind of event it is, what it
// pays, its limits and times, and the parameters the track generator turns into a layout.
#include <filesystem>
#include <string>
#include <vector>

#include "content/track/TrackParams.h"

namespace mt::content {

struct LevelRecord {
  std::filesystem::path file;  // the data file it came from, for messages
  std::string group;           // "sprint", "laps", "checkpoints", "combat", "xtreme"
  int level = 0;               // index in Levels, or in XtrememodeLevels for the xtreme group
  int levelindex = 0;          // level type code read by the event start
  bool raceMode = false, checkPoint = false, combatMode = false, survivalMode = false;
  int prize = 0;
  int checkpointTime = 0;       // seconds added per checkpoint
  int checkpointStartTime = 0;  // countdown at the start
  int qualifyTime = 0;          // xtreme qualifying run
  int survivalTime = 0;         // first survival stage
  TrackParams track;
};

/// Level type code of survival levels: no level-type row tests it, the survival flag decides.
inline constexpr int kSurvivalLevelType = 6;

/// The race and combat levels 0..56, and the xtreme levels.
struct LevelTable {
  std::vector<LevelRecord> levels;
  std::vector<LevelRecord> xtreme;
};

inline constexpr int kLevelCount = 57;
inline constexpr int kMinXtremeLevels = 6;

/// Reads one group file (data/levels/<group>.json); every bad record is a ContentError naming
/// the file and the key.
std::vector<LevelRecord> LoadLevelGroup(const std::filesystem::path& file);
/// Reads every group file of `dir` and checks that Levels 0..56 are each given exactly once.
LevelTable LoadLevelTable(const std::filesystem::path& dir);

}  // namespace mt::content
