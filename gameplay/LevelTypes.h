#pragma once
// The level types of the gameplay scene and their rules. A level's `levelindex` holds the code of
// one; the level-type set-up at the green light, the loading screen and the level files all go
// by this table.
#include <string_view>

namespace mt {

enum class LevelType : int {
  Sprint = 0,             // start to finish, ranked
  CombatTarget = 3,       // one target enemy
  CombatCheckpoints = 4,  // armed, against the countdown
  ArmedLaps = 5,          // armed lap race without the weapon set-up
  Survival = 6,           // no set-up row tests the code: the survival flag decides
  RaceCheckpoints = 10,   // against the countdown
  Laps = 50,
  CombatLaps = 51,
  CombatSprint = 52,
  Unranked = 55,          // the clock runs, no positions
};

/// What the loading screen calls a level of the type; Unnamed leaves the scene's own text.
enum class LoadingName { DragRace, LapCount, CheckpointCount, Unnamed };

struct LevelTypeRule {
  LevelType type;
  std::string_view name;
  // The mode flags the type gives its level record (xtreme levels take none: see LevelGroups).
  bool raceMode, checkPoint, combatMode, survivalMode;
  bool lapped;  // laps through the lap gates of a closed track
  LoadingName loading;
};

/// The rule of a type code; nullptr for a code that names no type.
const LevelTypeRule* FindLevelType(int levelindex);
/// The code stored in `levelindex` for the type.
constexpr int CodeOf(LevelType type) { return static_cast<int>(type); }
constexpr bool IsLevelType(int levelindex, LevelType type) { return levelindex == CodeOf(type); }

}  // namespace mt
