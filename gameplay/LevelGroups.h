#pragma once
// The event kinds and the fixed level groups of the gameplay scene, and the rules tied to them:
// which group a level index falls in, the last level of each group, which level types a group
// holds and what a win unlocks. The level files are read by the same table.
#include <optional>
#include <span>
#include <string_view>

#include "gameplay/LevelTypes.h"

namespace mt {

/// The mode named by the saved "Race" value.
enum class EventMode { Race, Combat, Xtreme, Other };
EventMode EventModeOf(std::string_view race);

/// The half of an xtreme level named by the saved "xtrememode" value.
enum class XtremePhase { Qualify, Race, Other };
XtremePhase XtremePhaseOf(std::string_view xtrememode);

/// Sprint 0..18, laps 19..28, checkpoints 29..35 and combat 36..56 of the list Levels; the
/// xtreme levels are a list of their own.
enum class LevelGroup { Sprint, Laps, Checkpoints, Combat, Xtreme, None };

struct LevelGroupRule {
  LevelGroup group;
  std::string_view name;  // also the stem of its level file
  EventMode mode;
  int first, last;        // indices in the group's list; last < 0: open-ended (xtreme)
  int firstPlayed;        // the level the menu starts the group at
  std::span<const LevelType> types;
  int minOpponents;
  /// The xtreme list's levels take no mode flags from their type: the event start turns
  /// RaceMode on for the race phase only.
  bool typeSetsModes;
  /// The progress key a race win writes (empty: none), and the offset of the group's first level.
  std::string_view progressKey;
  int progressOffset;
};

/// Every group, in level order, the xtreme list last.
std::span<const LevelGroupRule> LevelGroups();
/// The rule of a group; nullptr for None.
const LevelGroupRule* RuleOf(LevelGroup group);
/// The group of an index of Levels; None outside 0..56.
LevelGroup GroupOfLevel(int level);
bool IsRaceGroup(LevelGroup group);
/// How many entries Levels holds (0..56).
int LevelCount();

/// 18, 28, 35 and 56: a win there opens nothing further in the group.
bool IsLastLevelOfGroup(int level);
/// 1, 19 and 29: where a new player meets each race group (and its controls).
bool OpensARaceGroup(int level);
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
/// A combat win, measured the same way ("Combatlevels", offset 1 at level 36), the group's last
/// level included: the write that level makes is taken back when it is the last entry of Levels
/// (see WriteCombatWinProgress). Nothing outside 36..56.
std::optional<RaceProgress> CombatWinProgress(int level);
/// Combat wins above level 38 open the xtreme mode.
bool CombatWinOpensXtreme(int level);

}  // namespace mt
