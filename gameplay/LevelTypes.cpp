/*
 * Keeps one fixed row of rules per level type and finds a row by the number a level record stores.
 * The table is built at compile time and nothing changes it, so callers share its rows through
 * const pointers.
 */
#include "gameplay/LevelTypes.h"

namespace mt {
namespace {

using enum LevelType;
using N = LoadingName;

// type                 name                  race   cp     combat survive lapped loading
constexpr LevelTypeRule kRules[] = {
    {Sprint,            "sprint",             true,  false, false, false, false, N::DragRace},
    {CombatTarget,      "target",             false, false, true,  false, false, N::Unnamed},
    {CombatCheckpoints, "combat checkpoints", false, true,  true,  false, false, N::CheckpointCount},
    {ArmedLaps,         "armed laps",         true,  false, true,  false, true,  N::Unnamed},
    {Survival,          "survival",           false, false, true,  true,  false, N::Unnamed},
    {RaceCheckpoints,   "checkpoints",        true,  true,  false, false, false, N::CheckpointCount},
    {Laps,              "laps",               true,  false, false, false, true,  N::LapCount},
    {CombatLaps,        "combat laps",        true,  false, true,  false, true,  N::LapCount},
    {CombatSprint,      "combat sprint",      true,  false, true,  false, false, N::DragRace},
    {Unranked,          "unranked sprint",    true,  false, false, false, false, N::Unnamed},
};

}  // namespace

// Searches the rows in turn, because the codes have gaps and a code is not a row position: 10
// finds the sixth row, "checkpoints", while 7 finds nothing.
const LevelTypeRule* FindLevelType(int levelindex) {
  for (const LevelTypeRule& rule : kRules)
    if (CodeOf(rule.type) == levelindex) return &rule;
  // Callers must test for this before reading a rule.
  return nullptr;
}

}  // namespace mt
