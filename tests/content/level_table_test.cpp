// The level records of data/levels: every level present once, difficulty rising through each
// group, and every bad record reported with its file and key.
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/common/ContentError.h"
#include "content/levels/LevelFiles.h"
#include "platform/core/Paths.h"
#include "tests/support/EngineFixture.h"

namespace mt::content {
namespace {

// Checks the shipped level records and the loader that reads them. The first tests share one
// table, loaded on first use and kept for the run, pick a group out of it by name and compare its
// records with fixed ranges, type codes and rising values. The later tests build a valid group as
// JSON, spoil it or misplace it, write it to a temporary directory and expect a ContentError. If
// loading the shared table throws, the static stays unset, so the next test to ask for it tries
// again and fails on its own.
const LevelTable& Shipped() {
  static const LevelTable table = LoadLevelTable(engine::DataDir() / "levels");
  return table;
}

// The pointers lead into the shared static table, so they stay good for the rest of the run.
// Records keep their table order, which the rising checks depend on. An unknown name gives an
// empty list, and a loop over that checks nothing.
std::vector<const LevelEntry*> Group(const std::string& name) {
  std::vector<const LevelEntry*> out;
  for (const LevelEntry& r : Shipped().levels)
    if (r.group->name == name) out.push_back(&r);
  for (const LevelEntry& r : Shipped().xtreme)
    if (r.group->name == name) out.push_back(&r);
  return out;
}

TEST(LevelTable, HoldsEveryLevelOnceWithItsGroupAndType) {
  const LevelTable& t = Shipped();
  // A wrong count must end the test here, because the ranges below index the vector directly, up
  // to 56.
  ASSERT_EQ(int(t.levels.size()), LevelCount());
  struct Range {
    int first, last;
    const char* group;
  };
  // The ranges adjoin and make 19 + 10 + 7 + 21 = 57 levels. As each record must carry its own
  // index as its level number, a gap, a repeat or a swap fails.
  for (const Range& range : {Range{0, 18, "sprint"}, Range{19, 28, "laps"}, Range{29, 35, "checkpoints"},
                             Range{36, 56, "combat"}})
    for (int level = range.first; level <= range.last; ++level) {
      SCOPED_TRACE(level);
      EXPECT_EQ(t.levels[std::size_t(level)].level, level);
      EXPECT_EQ(t.levels[std::size_t(level)].group->name, range.group);
    }
  EXPECT_GE(int(t.xtreme.size()), kMinXtremeLevels);
  for (const LevelEntry* r : Group("sprint")) {
    EXPECT_TRUE(r->settings.RaceMode);
    // A sprint on the path must be winnable: an unranked one gives no place and no payout.
    EXPECT_EQ(r->settings.levelindex, CodeOf(LevelType::Sprint)) << "sprint level " << r->level;
  }
  for (const LevelEntry* r : Group("laps")) EXPECT_EQ(r->settings.levelindex, CodeOf(LevelType::Laps));
  for (const LevelEntry* r : Group("checkpoints")) {
    EXPECT_EQ(r->settings.levelindex, CodeOf(LevelType::RaceCheckpoints));
    EXPECT_TRUE(r->settings.CheckPoint && r->settings.RaceMode);
  }
  for (const LevelEntry* r : Group("combat")) EXPECT_TRUE(r->settings.combatmode);
  for (const LevelEntry* r : Group("xtreme")) {
    EXPECT_TRUE(r->settings.qualifyTime > 0 && r->track.ramps >= 2);
    EXPECT_FALSE(r->settings.RaceMode) << "the race phase turns it on, not the record";
  }
}

TEST(LevelTable, CombatGroupHoldsEveryCombatType) {
  std::set<int> types;
  int survival = 0;
  for (const LevelEntry* r : Group("combat")) {
    // Sets drop repeats, so the comparison below fails both for a combat type that no level uses
    // and for a code that the group's rule does not list.
    types.insert(r->settings.levelindex);
    survival += r->settings.survivalMode;
  }
  std::set<int> every;
  for (LevelType type : RuleOf(LevelGroup::Combat)->types) every.insert(CodeOf(type));
  EXPECT_EQ(types, every);
  EXPECT_GE(survival, 2);
}

// One row of the rising table: `value` reads a number from a record, with 0 meaning that the level
// does not use it, while `field` only labels a failure.
struct Rising {
  const char* group;
  const char* field;
  std::function<int(const LevelEntry&)> value;
};

// Neighbours may be equal, but no used value may fall and the last must exceed the first: 500,
// 500, 800 passes, while 500, 500 and 500, 800, 700 both fail.
TEST(LevelTable, DifficultyAndRewardsRiseThroughEachGroup) {
  auto prize = [](const LevelEntry& r) { return r.settings.racePrice; };
  auto opponents = [](const LevelEntry& r) { return r.settings.TotalEnemies; };
  auto laps = [](const LevelEntry& r) { return r.settings.laps; };
  auto checkpoints = [](const LevelEntry& r) { return r.settings.checkpoints; };
  auto countdown = [](const LevelEntry& r) {
    // The starting time plus one extension for each checkpoint but one: 30 s at the start, 5
    // checkpoints and 20 s each give 30 + 4 * 20 = 110. Levels without checkpoints give 0 and are
    // skipped.
    return r.settings.CheckPoint ? r.settings.checkpointstarttime + (r.settings.checkpoints - 1) * r.settings.checkpointtime : 0;
  };
  // A record with 0 laps counts its length once, so 1500 m stays 1500, while 3 laps make it 4500.
  auto raceMetres = [](const LevelEntry& r) { return int(r.track.length) * std::max(1, r.settings.laps); };
  const std::vector<Rising> table = {
      {"sprint", "prize", prize},           {"sprint", "opponents", opponents},
      {"sprint", "length", raceMetres},     {"laps", "prize", prize},
      {"laps", "opponents", opponents},     {"laps", "laps", laps},
      {"laps", "race length", raceMetres},  {"checkpoints", "prize", prize},
      {"checkpoints", "opponents", opponents}, {"checkpoints", "checkpoints", checkpoints},
      {"checkpoints", "countdown", countdown}, {"combat", "prize", prize},
      {"combat", "opponents", opponents},   {"combat", "laps", laps},
      {"combat", "checkpoints", checkpoints}, {"combat", "survival time", [](const LevelEntry& r) { return r.settings.survivallevelTime; }},
      {"xtreme", "prize", prize},           {"xtreme", "opponents", opponents},
      {"xtreme", "qualify time", [](const LevelEntry& r) { return r.settings.qualifyTime; }},
      {"xtreme", "ramps", [](const LevelEntry& r) { return r.track.ramps; }},
  };
  for (const Rising& row : table) {
    SCOPED_TRACE(std::string(row.group) + " " + row.field);
    const auto levels = Group(row.group);
    ASSERT_FALSE(levels.empty());
    // Starting at -1 lets the first used value pass, since there is nothing before it to compare
    // with.
    int last = -1, used = 0;
    for (const LevelEntry* r : levels) {
      const int v = row.value(*r);
      if (v == 0) continue;  // the field does not apply to this level's type
      EXPECT_GE(v, last) << "level " << r->level;
      last = v, ++used;
    }
    // A row that reads 0 nearly everywhere would otherwise prove nothing about its field.
    EXPECT_GE(used, 2);
    // Rising means the last level asks for more than the first one that uses the field.
    EXPECT_GT(last, [&] {
      for (const LevelEntry* r : levels)
        if (row.value(*r) != 0) return row.value(*r);
      // Reached when no level uses the field, since the check above does not stop the test; `last`
      // is then still -1 and the comparison fails.
      return 0;
    }());
  }
}

// Here equal neighbours fail too: each race must allow strictly fewer seconds per kilometre than
// the one before.
TEST(LevelTable, CheckpointRacesGetTighterPerMetre) {
  float last = 1e9f;
  for (const LevelEntry* r : Group("checkpoints")) {
    const float allowed = float(r->settings.checkpointstarttime + (r->settings.checkpoints - 1) * r->settings.checkpointtime);
    // For example, 110 s over 2200 m gives 50 s per kilometre.
    const float perKm = allowed / r->track.length * 1000.0f;
    EXPECT_LT(perKm, last) << "level " << r->level;
    last = perKm;
  }
}

// --- Bad records -------------------------------------------------------------------------------

nlohmann::json ValidSprintGroup() {
  nlohmann::json levels = nlohmann::json::array();
  // Covers the whole sprint range from 0, so an array index is also the level number: `levels[3]`
  // is level 3.
  for (int i = 0; i <= 18; ++i)
    levels.push_back({{"level", i}, {"levelindex", 0}, {"shape", "open"}, {"seed", 100 + i}, {"length", 1500},
                      {"opponents", 2}, {"prize", 500 + 100 * i}});
  // nlohmann reads a braced list of pairs that each start with a string as an object, so this is a
  // group with two keys and not an array.
  return {{"group", "sprint"}, {"levels", levels}};
}

nlohmann::json ValidLapGroup() {
  nlohmann::json levels = nlohmann::json::array();
  // Index and level number differ here: `levels[0]` is level 19 and `levels[1]` is level 20.
  for (int i = 19; i <= 28; ++i)
    levels.push_back({{"level", i}, {"levelindex", 50}, {"shape", "loop"}, {"seed", i}, {"length", 1500},
                      {"laps", 3}, {"opponents", 3}, {"prize", 1500}});
  return {{"group", "laps"}, {"levels", levels}};
}

// `file` builds a fresh group on each call, so one case's damage cannot reach another.
struct BadRecord {
  const char* what;
  std::function<nlohmann::json()> file;
  const char* key;  // the key path the message must name
};

TEST(LevelTable, BadRecordIsALoadErrorNamingFileAndKey) {
  // Each case makes a single change to a valid group. The key path uses the array index, not the
  // level number. Erasing record 18 leaves no element to blame, so that case expects plain
  // `levels`; a misspelt key is expected under its misspelt name.
  const std::vector<BadRecord> cases = {
      {"missing length", [] { auto j = ValidSprintGroup(); j["levels"][3].erase("length"); return j; },
       "levels[3].length"},
      {"missing seed", [] { auto j = ValidSprintGroup(); j["levels"][0].erase("seed"); return j; }, "levels[0].seed"},
      {"too many opponents", [] { auto j = ValidSprintGroup(); j["levels"][5]["opponents"] = 5; return j; },
       "levels[5].opponents"},
      {"negative prize", [] { auto j = ValidSprintGroup(); j["levels"][2]["prize"] = -10; return j; },
       "levels[2].prize"},
      {"length as text", [] { auto j = ValidSprintGroup(); j["levels"][4]["length"] = "long"; return j; },
       "levels[4].length"},
      {"lap type in the sprint group", [] { auto j = ValidSprintGroup(); j["levels"][6]["levelindex"] = 50; return j; },
       "levels[6].levelindex"},
      {"loop shape for a sprint", [] { auto j = ValidSprintGroup(); j["levels"][7]["shape"] = "loop"; return j; },
       "levels[7].shape"},
      {"laps on a sprint", [] { auto j = ValidSprintGroup(); j["levels"][8]["laps"] = 3; return j; },
       "levels[8].laps"},
      {"level out of order", [] { auto j = ValidSprintGroup(); j["levels"][9]["level"] = 10; return j; },
       "levels[9].level"},
      {"level outside the group", [] { auto j = ValidSprintGroup(); j["levels"][9]["level"] = 19; return j; },
       "levels[9].level"},
      {"record missing", [] { auto j = ValidSprintGroup(); j["levels"].erase(18); return j; }, "levels"},
      {"unknown group", [] { auto j = ValidSprintGroup(); j["group"] = "rally"; return j; }, "group"},
      {"lap race without laps", [] { auto j = ValidLapGroup(); j["levels"][1].erase("laps"); return j; },
       "levels[1].laps"},
      {"seven laps", [] { auto j = ValidLapGroup(); j["levels"][2]["laps"] = 7; return j; }, "levels[2].laps"},
      {"loop too short", [] { auto j = ValidLapGroup(); j["levels"][0]["length"] = 300; return j; },
       "levels[0].length"},
      {"loop shorter than a lap needs", [] { auto j = ValidLapGroup(); j["levels"][3]["length"] = 600; return j; },
       "levels[3].length"},
      {"length with a fraction", [] { auto j = ValidSprintGroup(); j["levels"][4]["length"] = 1700.5; return j; },
       "levels[4].length"},
      {"count with a fraction", [] { auto j = ValidSprintGroup(); j["levels"][3]["nitro"] = 2.5; return j; },
       "levels[3].nitro"},
      {"ammunition on a sprint", [] { auto j = ValidSprintGroup(); j["levels"][2]["ammo"] = 2; return j; },
       "levels[2].ammo"},
      {"countdown on a sprint", [] { auto j = ValidSprintGroup(); j["levels"][5]["checkpointtime"] = 20; return j; },
       "levels[5].checkpointtime"},
      {"misspelt key", [] { auto j = ValidSprintGroup(); j["levels"][1]["lenght"] = 1500; return j; },
       "levels[1].lenght"},
      {"lap race without opponents", [] { auto j = ValidLapGroup(); j["levels"][4]["opponents"] = 0; return j; },
       "levels[4].opponents"},
  };
  test::TempDir dir;
  for (const BadRecord& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path file = dir / "group.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loader opens it. A named stream could leave the text unwritten. Each case
    // overwrites the last one's file.
    std::ofstream(file) << c.file().dump(2);
    try {
      LoadLevelGroup(file);
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "loaded without an error";
    } catch (const ContentError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(file.string()), std::string::npos) << message;
      // The quotes make the match exact: a message naming 'levels[3].length' does not satisfy a
      // case that expects 'levels'.
      EXPECT_NE(message.find("'" + std::string(c.key) + "'"), std::string::npos) << message;
      EXPECT_EQ(e.key(), c.key);
    }
  }
}

// Backs up the bad-record cases: they start from these two builders, so a builder that was already
// invalid could make them fail for another reason than the one they name.
TEST(LevelTable, ValidGroupsLoad) {
  test::TempDir dir;
  for (const auto& json : {ValidSprintGroup(), ValidLapGroup()}) {
    const std::filesystem::path file = dir / "group.json";
    std::ofstream(file) << json.dump(2);
    EXPECT_NO_THROW(LoadLevelGroup(file));
  }
}

TEST(LevelTable, EachFileHoldsTheGroupOfItsName) {
  test::TempDir dir;
  // Works on a copy, so the shipped files stay as they are and the file replaced next is the only
  // one that differs from them.
  std::filesystem::copy(engine::DataDir() / "levels", dir.path(), std::filesystem::copy_options::recursive);
  // The lap group is valid in itself; only its place under the sprint file's name is wrong, hence
  // the expected key `group`.
  std::ofstream(dir / "sprint.json") << ValidLapGroup().dump(2);
  try {
    LoadLevelTable(dir.path());
    ADD_FAILURE() << "loaded without an error";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), dir / "sprint.json");
    EXPECT_EQ(e.key(), "group");
  }
}

TEST(LevelTable, UnreadableFileIsALoadErrorNamingIt) {
  test::TempDir dir;
  // The text stops after a comma, so the parser fails before there is any record to check.
  std::ofstream(dir / "broken.json") << "{ \"group\": \"sprint\", ";
  // The second file is never written, so this covers a failure to open as well as a failure to
  // parse; both must arrive as a ContentError.
  for (const std::filesystem::path& file : {dir / "broken.json", dir / "absent.json"}) {
    SCOPED_TRACE(file.string());
    try {
      LoadLevelGroup(file);
      ADD_FAILURE() << "loaded without an error";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file(), file);
    }
  }
}

}  // namespace
}  // namespace mt::content
