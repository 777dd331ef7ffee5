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
#include "content/levels/LevelRecord.h"
#include "platform/core/Paths.h"
#include "tests/support/EngineFixture.h"

namespace mt::content {
namespace {

const LevelTable& Shipped() {
  static const LevelTable table = LoadLevelTable(engine::DataDir() / "levels");
  return table;
}

std::vector<const LevelRecord*> Group(const std::string& name) {
  std::vector<const LevelRecord*> out;
  for (const LevelRecord& r : Shipped().levels)
    if (r.group == name) out.push_back(&r);
  for (const LevelRecord& r : Shipped().xtreme)
    if (r.group == name) out.push_back(&r);
  return out;
}

TEST(LevelTable, HoldsEveryLevelOnceWithItsGroupAndType) {
  const LevelTable& t = Shipped();
  ASSERT_EQ(int(t.levels.size()), kLevelCount);
  struct Range {
    int first, last;
    const char* group;
  };
  for (const Range& range : {Range{0, 18, "sprint"}, Range{19, 28, "laps"}, Range{29, 35, "checkpoints"},
                             Range{36, 56, "combat"}})
    for (int level = range.first; level <= range.last; ++level) {
      SCOPED_TRACE(level);
      EXPECT_EQ(t.levels[std::size_t(level)].level, level);
      EXPECT_EQ(t.levels[std::size_t(level)].group, range.group);
    }
  EXPECT_GE(int(t.xtreme.size()), kMinXtremeLevels);
  int unranked = 0;
  for (const LevelRecord* r : Group("sprint")) {
    EXPECT_TRUE(r->raceMode);
    unranked += r->levelindex == 55;
  }
  EXPECT_GE(unranked, 2) << "a few sprints run the clock without ranking";
  for (const LevelRecord* r : Group("laps")) EXPECT_EQ(r->levelindex, 50);
  for (const LevelRecord* r : Group("checkpoints")) EXPECT_TRUE(r->levelindex == 10 && r->checkPoint && r->raceMode);
  for (const LevelRecord* r : Group("combat")) EXPECT_TRUE(r->combatMode);
  for (const LevelRecord* r : Group("xtreme")) EXPECT_TRUE(r->qualifyTime > 0 && r->track.ramps >= 2);
}

TEST(LevelTable, CombatGroupHoldsEveryCombatType) {
  std::set<int> types;
  int survival = 0;
  for (const LevelRecord* r : Group("combat")) {
    types.insert(r->levelindex);
    survival += r->survivalMode;
  }
  EXPECT_EQ(types, (std::set<int>{3, 4, 5, 51, 52, kSurvivalLevelType}));
  EXPECT_GE(survival, 2);
}

struct Rising {
  const char* group;
  const char* field;
  std::function<int(const LevelRecord&)> value;
};

TEST(LevelTable, DifficultyAndRewardsRiseThroughEachGroup) {
  auto prize = [](const LevelRecord& r) { return r.prize; };
  auto opponents = [](const LevelRecord& r) { return r.track.opponents; };
  auto laps = [](const LevelRecord& r) { return r.track.laps; };
  auto checkpoints = [](const LevelRecord& r) { return r.track.checkpoints; };
  auto countdown = [](const LevelRecord& r) {
    return r.checkPoint ? r.checkpointStartTime + (r.track.checkpoints - 1) * r.checkpointTime : 0;
  };
  auto raceMetres = [](const LevelRecord& r) { return int(r.track.length) * std::max(1, r.track.laps); };
  const std::vector<Rising> table = {
      {"sprint", "prize", prize},           {"sprint", "opponents", opponents},
      {"sprint", "length", raceMetres},     {"laps", "prize", prize},
      {"laps", "opponents", opponents},     {"laps", "laps", laps},
      {"laps", "race length", raceMetres},  {"checkpoints", "prize", prize},
      {"checkpoints", "opponents", opponents}, {"checkpoints", "checkpoints", checkpoints},
      {"checkpoints", "countdown", countdown}, {"combat", "prize", prize},
      {"combat", "opponents", opponents},   {"combat", "laps", laps},
      {"combat", "checkpoints", checkpoints}, {"combat", "survival time", [](const LevelRecord& r) { return r.survivalTime; }},
      {"xtreme", "prize", prize},           {"xtreme", "opponents", opponents},
      {"xtreme", "qualify time", [](const LevelRecord& r) { return r.qualifyTime; }},
      {"xtreme", "ramps", [](const LevelRecord& r) { return r.track.ramps; }},
  };
  for (const Rising& row : table) {
    SCOPED_TRACE(std::string(row.group) + " " + row.field);
    const auto levels = Group(row.group);
    ASSERT_FALSE(levels.empty());
    int last = -1, used = 0;
    for (const LevelRecord* r : levels) {
      const int v = row.value(*r);
      if (v == 0) continue;  // the field does not apply to this level's type
      EXPECT_GE(v, last) << "level " << r->level;
      last = v, ++used;
    }
    EXPECT_GE(used, 2);
    // Rising means the last level asks for more than the first one that uses the field.
    EXPECT_GT(last, [&] {
      for (const LevelRecord* r : levels)
        if (row.value(*r) != 0) return row.value(*r);
      return 0;
    }());
  }
}

TEST(LevelTable, CheckpointRacesGetTighterPerMetre) {
  float last = 1e9f;
  for (const LevelRecord* r : Group("checkpoints")) {
    const float allowed = float(r->checkpointStartTime + (r->track.checkpoints - 1) * r->checkpointTime);
    const float perKm = allowed / r->track.length * 1000.0f;
    EXPECT_LT(perKm, last) << "level " << r->level;
    last = perKm;
  }
}

// --- Bad records -------------------------------------------------------------------------------

nlohmann::json ValidSprintGroup() {
  nlohmann::json levels = nlohmann::json::array();
  for (int i = 0; i <= 18; ++i)
    levels.push_back({{"level", i}, {"levelindex", 0}, {"shape", "open"}, {"seed", 100 + i}, {"length", 1500},
                      {"opponents", 2}, {"prize", 500 + 100 * i}});
  return {{"group", "sprint"}, {"levels", levels}};
}

nlohmann::json ValidLapGroup() {
  nlohmann::json levels = nlohmann::json::array();
  for (int i = 19; i <= 28; ++i)
    levels.push_back({{"level", i}, {"levelindex", 50}, {"shape", "loop"}, {"seed", i}, {"length", 1500},
                      {"laps", 3}, {"opponents", 3}, {"prize", 1500}});
  return {{"group", "laps"}, {"levels", levels}};
}

struct BadRecord {
  const char* what;
  std::function<nlohmann::json()> file;
  const char* key;  // the key path the message must name
};

TEST(LevelTable, BadRecordIsALoadErrorNamingFileAndKey) {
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
  };
  test::TempDir dir;
  for (const BadRecord& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path file = dir / "group.json";
    std::ofstream(file) << c.file().dump(2);
    try {
      LoadLevelGroup(file);
      ADD_FAILURE() << "loaded without an error";
    } catch (const ContentError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(file.string()), std::string::npos) << message;
      EXPECT_NE(message.find("'" + std::string(c.key) + "'"), std::string::npos) << message;
      EXPECT_EQ(e.key(), c.key);
    }
  }
}

TEST(LevelTable, ValidGroupsLoad) {
  test::TempDir dir;
  for (const auto& json : {ValidSprintGroup(), ValidLapGroup()}) {
    const std::filesystem::path file = dir / "group.json";
    std::ofstream(file) << json.dump(2);
    EXPECT_NO_THROW(LoadLevelGroup(file));
  }
}

TEST(LevelTable, UnreadableFileIsALoadErrorNamingIt) {
  test::TempDir dir;
  std::ofstream(dir / "broken.json") << "{ \"group\": \"sprint\", ";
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
