/*
 * Answers questions about a level index from one table, kGroups. GroupOfLevel turns the index into
 * a group by its range, RuleOf finds that group's row, and the other queries read the row. An
 * index outside the ranges gives None, which has no row, so those queries answer false or nothing.
 * The xtreme row is found only by its group, since its levels count from 0 in a list of their own.
 */
#include "gameplay/LevelGroups.h"

#include "startup/SaveKeys.h"

namespace mt {
namespace {

using enum LevelType;

// The rows of kGroups hold spans over these arrays, not copies, so the arrays must live as long as
// the table.
constexpr LevelType kSprintTypes[] = {Sprint, Unranked};
constexpr LevelType kLapTypes[] = {Laps};
constexpr LevelType kCheckpointTypes[] = {RaceCheckpoints};
constexpr LevelType kCombatTypes[] = {CombatTarget, CombatCheckpoints, ArmedLaps, CombatLaps, CombatSprint, Survival};
constexpr LevelType kXtremeTypes[] = {Sprint};

using G = LevelGroup;
using M = EventMode;

// group          name           mode       first last played types           opponents modes  progress
constexpr LevelGroupRule kGroups[] = {
    {G::Sprint,      "sprint",      M::Race,   0,  18, 1,  kSprintTypes,     1, true,  keys::kRaceStartFinish, 0},
    {G::Laps,        "laps",        M::Race,   19, 28, 19, kLapTypes,        1, true,  keys::kRaceLapsMode, 1},
    {G::Checkpoints, "checkpoints", M::Race,   29, 35, 29, kCheckpointTypes, 0, true,  keys::kRaceCheckPointsMode, 1},
    {G::Combat,      "combat",      M::Combat, 36, 56, 36, kCombatTypes,     1, true,  keys::kCombatLevels, 1},
    {G::Xtreme,      "xtreme",      M::Xtreme, 0,  -1, 0,  kXtremeTypes,     1, false, {}, 0},
};

/// The groups of the list Levels, which ranges partition.
bool InLevels(const LevelGroupRule& rule) { return rule.last >= 0; }

}  // namespace

// The text must match a key exactly; anything else, an empty value included, becomes Other, for
// which SpawnTrucks makes no trucks.
EventMode EventModeOf(std::string_view race) {
  if (race == keys::kModeRace) return EventMode::Race;
  if (race == keys::kModeCombat) return EventMode::Combat;
  if (race == keys::kModeXtreme) return EventMode::Xtreme;
  return EventMode::Other;
}

XtremePhase XtremePhaseOf(std::string_view xtrememode) {
  if (xtrememode == keys::kXtremeQualify) return XtremePhase::Qualify;
  if (xtrememode == keys::kXtremeRace) return XtremePhase::Race;
  return XtremePhase::Other;
}

std::span<const LevelGroupRule> LevelGroups() { return kGroups; }

const LevelGroupRule* RuleOf(LevelGroup group) {
  for (const LevelGroupRule& rule : kGroups)
    if (rule.group == group) return &rule;
  return nullptr;
}

// The ranges do not overlap, so the first match is the only one. A new range must keep to that and
// leave no gap.
LevelGroup GroupOfLevel(int level) {
  for (const LevelGroupRule& rule : kGroups)
    if (InLevels(rule) && level >= rule.first && level <= rule.last) return rule.group;
  return LevelGroup::None;
}

bool IsRaceGroup(LevelGroup group) {
  const LevelGroupRule* rule = RuleOf(group);
  return rule && rule->mode == EventMode::Race;
}

int LevelCount() {
  int count = 0;
  // 19 sprints, 10 laps, 7 checkpoints and 21 combat levels make 57.
  for (const LevelGroupRule& rule : kGroups)
    if (InLevels(rule)) count += rule.last - rule.first + 1;
  return count;
}

bool IsLastLevelOfGroup(int level) {
  const LevelGroupRule* rule = RuleOf(GroupOfLevel(level));
  return rule && rule->last == level;
}

bool OpensARaceGroup(int level) {
  const LevelGroupRule* rule = RuleOf(GroupOfLevel(level));
  return rule && rule->mode == EventMode::Race && rule->firstPlayed == level;
}

bool LeavingAsksForAdvert(int level) { return (level >= 2 && level <= 18) || (level >= 20 && level <= 56); }

std::optional<RaceProgress> RaceWinProgress(int level) {
  const LevelGroupRule* rule = RuleOf(GroupOfLevel(level));
  if (!rule || rule->mode != EventMode::Race || rule->last == level) return std::nullopt;
  // Level 5 gives 5 - 0 + 0 = 5, and level 20 gives 20 - 19 + 1 = 2.
  return RaceProgress{rule->progressKey, level - rule->first + rule->progressOffset};
}

std::optional<RaceProgress> CombatWinProgress(int level) {
  const LevelGroupRule* rule = RuleOf(GroupOfLevel(level));
  if (!rule || rule->group != LevelGroup::Combat) return std::nullopt;
  // The last level is not left out here as it is for races: level 56 gives 56 - 36 + 1 = 21.
  return RaceProgress{rule->progressKey, level - rule->first + rule->progressOffset};
}

// The group test also sets the upper end, so this holds for levels 39 to 56.
bool CombatWinOpensXtreme(int level) { return GroupOfLevel(level) == LevelGroup::Combat && level > 38; }

}  // namespace mt
