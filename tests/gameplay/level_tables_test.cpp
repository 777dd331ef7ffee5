// The level groups and level types the whole game goes by: the ranges, the last and first
// levels of each group, the progress a win writes and the rule of every type a group holds.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "gameplay/LevelGroups.h"
#include "gameplay/LevelTypes.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

TEST(LevelTables, TheGroupsOfLevelsFollowEachOtherFromZeroTo56) {
  int next = 0;
  for (const LevelGroupRule& rule : LevelGroups()) {
    // Xtreme is left out because it does not take part in the running numbering that the other
    // groups share.
    if (rule.group == LevelGroup::Xtreme) continue;
    SCOPED_TRACE(std::string(rule.name));
    // Both ends of a range are inclusive, so a group that ends at 18 makes the next one start at
    // 19; a gap or an overlap fails here.
    EXPECT_EQ(rule.first, next);
    for (int level = rule.first; level <= rule.last; ++level) EXPECT_EQ(GroupOfLevel(level), rule.group) << level;
    next = rule.last + 1;
  }
  EXPECT_EQ(next, 57);
  EXPECT_EQ(LevelCount(), 57);
  EXPECT_EQ(GroupOfLevel(-1), LevelGroup::None);
  EXPECT_EQ(GroupOfLevel(57), LevelGroup::None);
}

TEST(LevelTables, FirstAndLastLevelsOfTheGroups) {
  // Runs one level past each end, so numbers outside the game must answer false to both questions.
  for (int level = -1; level <= 57; ++level) {
    const bool last = level == 18 || level == 28 || level == 35 || level == 56;
    // The first group is opened by level 1, not 0, while the other two race groups are opened by
    // their first levels, 19 and 29.
    const bool opens = level == 1 || level == 19 || level == 29;
    EXPECT_EQ(IsLastLevelOfGroup(level), last) << level;
    EXPECT_EQ(OpensARaceGroup(level), opens) << level;
  }
}

TEST(LevelTables, ARaceWinWritesTheProgressOfItsGroup) {
  // The offset is the level itself in the first group but counts from 1 in the later ones: 20
  // gives 2 and 34 gives 6. The last level of a race group writes no progress, nor does 36, which
  // follows the race groups.
  const struct {
    int level;
    std::optional<RaceProgress> progress;
  } cases[] = {
      {0, RaceProgress{keys::kRaceStartFinish, 0}},     {5, RaceProgress{keys::kRaceStartFinish, 5}},
      {18, std::nullopt},                               {19, RaceProgress{keys::kRaceLapsMode, 1}},
      {20, RaceProgress{keys::kRaceLapsMode, 2}},       {28, std::nullopt},
      {29, RaceProgress{keys::kRaceCheckPointsMode, 1}}, {34, RaceProgress{keys::kRaceCheckPointsMode, 6}},
      {36, std::nullopt},                               {57, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto progress = RaceWinProgress(c.level);
    // Stops on a mismatch, so past the next line both optionals hold a value and can be
    // dereferenced.
    ASSERT_EQ(progress.has_value(), c.progress.has_value()) << c.level;
    if (!progress) continue;
    EXPECT_EQ(progress->key, c.progress->key) << c.level;
    EXPECT_EQ(progress->offset, c.progress->offset) << c.level;
  }
}

TEST(LevelTables, EveryTypeOfAGroupHasItsRuleAndEveryRuleAGroup) {
  for (const LevelGroupRule& group : LevelGroups())
    for (LevelType type : group.types) {
      const LevelTypeRule* rule = FindLevelType(CodeOf(type));
      ASSERT_NE(rule, nullptr) << group.name << " type " << CodeOf(type);
      EXPECT_EQ(rule->combatMode, group.mode == EventMode::Combat) << group.name << " type " << rule->name;
    }
  // The reverse direction: codes without a rule are skipped, and each rule found must be held by
  // at least one group, Xtreme included.
  for (int code = -1; code <= 100; ++code) {
    const LevelTypeRule* rule = FindLevelType(code);
    if (!rule) continue;
    bool held = false;
    for (const LevelGroupRule& group : LevelGroups())
      for (LevelType type : group.types) held = held || type == rule->type;
    EXPECT_TRUE(held) << "type " << code << " belongs to no group";
  }
}

}  // namespace
}  // namespace mt
