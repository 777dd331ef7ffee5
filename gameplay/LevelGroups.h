#pragma once
// The event kinds and the fixed level groups of the gameplay scene, and the rules tied to them:
// which group a level index falls in, the last level of each group, and what a win unlocks.
#include <optional>
#include <string_view>

namespace mt {

/// The mode named by the saved "Race" value.
enum class EventMode { Race, Combat, Xtreme, Other };
EventMode EventModeOf(std::string_view race);

/// The half of an xtreme level named by the saved "xtrememode" value.
enum class XtremePhase { Qualify, Race, Other };
XtremePhase XtremePhaseOf(std::string_view xtrememode);

/// Sprint 0..18, laps 19..28, checkpoints 29..35, combat 36..56; any other index is None.
enum class LevelGroup { Sprint, Laps, Checkpoints, Combat, None };
LevelGroup GroupOfLevel(int level);
bool IsRaceGroup(LevelGroup group);

/// 18, 28, 35 and 56: a win there opens nothing further in the group.
bool IsLastLevelOfGroup(int level);
/// Leaving levels 2..18 and 20..56 of a race or combat event asks for a full-screen advert; the
/// first levels a new player meets (0, 1 and 19) stay free of them.
bool LeavingAsksForAdvert(int level);

/// What a race win is measured against: the group's progress key and the level's offset in the
/// group (the group's first level is offset 0 for sprints, 1 for the others). The win writes
/// offset + 1 when the offset is not below the stored value, so the key never goes down.
struct RaceProgress {
  std::string_view key;
  int offset;
};
/// Nothing for the last level of a group, for combat levels and outside the groups.
std::optional<RaceProgress> RaceWinProgress(int level);

/// The place followed by "st", "nd", "rd" or "th" (1st, 2nd, 3rd, 4th, 11th, 21th...).
std::string_view PlaceSuffix(int place);

}  // namespace mt
