#pragma once
// The few numbers per level that data/levels/*.json hold: what kind of event it is, what it
// pays, its limits and times, and the parameters the track generator turns into a layout.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mt::content {

enum class TrackShape {
  Open,   // a route from start to finish (sprints, checkpoint runs)
  Loop,   // a closed circuit (lap races)
  Strip,  // a straight drag strip with jumps (xtreme)
};

/// What the track generator needs.
struct TrackParams {
  TrackShape shape = TrackShape::Open;
  std::uint32_t seed = 1;
  float length = 1500.0f;  // metres: start line to finish, or one lap of a loop
  int laps = 0;
  int checkpoints = 0;
  int opponents = 0;
  int nitro = 0;
  int mines = 0;
  int water = 0;
  int ramps = 0;
  int ammo = 0;  // combat pickups (bullets and missiles)
};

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
