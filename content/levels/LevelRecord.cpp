/*
 * Turns the JSON group files into checked level records. LoadLevelTable walks the group rules and
 * calls LoadLevelGroup for each file, which picks its rules by the group word inside the file,
 * reads the records through ReadRecord and then checks their numbering and count. In ReadRecord
 * the group and type code decide the mode flags and the track shape, and those decide which
 * further keys are read, so the order of its steps matters.
 */
#include "content/levels/LevelRecord.h"

#include <algorithm>
#include <map>

#include "content/common/JsonData.h"
#include "content/common/Layers.h"

namespace mt::content {
namespace {

/// What a group file may hold.
struct GroupRules {
  std::string name;
  int firstLevel, lastLevel;  // lastLevel < 0: open-ended (xtreme)
  std::vector<int> types;
  int minOpponents;
};

// The ranges 0-18, 19-28, 29-35 and 36-56 meet without gap or overlap, so together they cover
// levels 0 to 56. The vector is static, so the references RulesFor hands out stay valid.
const std::vector<GroupRules>& Groups() {
  static const std::vector<GroupRules> groups = {
      {"sprint", 0, 18, {0, 55}, 1},
      {"laps", 19, 28, {50}, 1},
      {"checkpoints", 29, 35, {10}, 0},
      {"combat", 36, 56, {3, 4, 5, 51, 52, kSurvivalLevelType}, 1},
      {"xtreme", 0, -1, {0}, 1},
  };
  return groups;
}

const GroupRules& RulesFor(const JsonNode& root) {
  std::vector<std::string> names;
  for (const GroupRules& g : Groups()) names.push_back(g.name);
  const std::string group = root.Word("group", names);
  for (const GroupRules& g : Groups())
    if (g.name == group) return g;
  root.Fail("group", "is unknown");
}

// The xtreme test comes first, so the type code counts only in the other groups: 50, 51 and 5 give
// a loop, and with it a required lap count.
TrackShape ShapeFor(int type, const std::string& group) {
  if (group == "xtreme") return TrackShape::Strip;
  if (type == 50 || type == 51 || type == 5) return TrackShape::Loop;
  return TrackShape::Open;
}

const char* ShapeName(TrackShape s) {
  switch (s) {
    case TrackShape::Open: return "open";
    case TrackShape::Loop: return "loop";
    case TrackShape::Strip: return "strip";
  }
  return "?";
}

// Needs group and levelindex already set. In combat the type code picks the extra flag: 51 gives
// combat and race, 4 gives combat and checkpoints, 3 gives combat alone.
void ApplyModeFlags(LevelRecord& r) {
  const int t = r.levelindex;
  if (r.group == "combat") {
    r.combatMode = true;
    r.raceMode = t == 5 || t == 51 || t == 52;
    r.checkPoint = t == 4;
    r.survivalMode = t == kSurvivalLevelType;
  } else if (r.group != "xtreme") {
    // Xtreme levels turn RaceMode on for their race phase only; the event start does that.
    r.raceMode = true;
    r.checkPoint = r.group == "checkpoints";
  }
}

LevelRecord ReadRecord(const JsonNode& node, const GroupRules& rules) {
  LevelRecord r;
  r.file = node.file();
  r.group = rules.name;
  r.level = node.Int("level", rules.firstLevel, rules.lastLevel < 0 ? 99 : rules.lastLevel);
  r.levelindex = node.Int("levelindex", 0, 99);
  if (std::find(rules.types.begin(), rules.types.end(), r.levelindex) == rules.types.end())
    node.Fail("levelindex", "is " + std::to_string(r.levelindex) + ", not a type of the " + rules.name + " group");
  ApplyModeFlags(r);

  TrackParams& t = r.track;
  t.shape = ShapeFor(r.levelindex, rules.name);
  const std::string shape = node.Word("shape", {"open", "loop", "strip"});
  // The group and type have already settled the shape; the file's word is only compared with it,
  // so a sprint record saying "loop" is refused.
  if (shape != ShapeName(t.shape))
    node.Fail("shape", "is \"" + shape + "\" but this level type needs \"" + ShapeName(t.shape) + "\"");
  t.seed = std::uint32_t(node.Int("seed", 1, 1 << 30));
  const float minLength = t.shape == TrackShape::Strip ? 400.0f : 800.0f;
  t.length = node.Float("length", minLength, 3000.0f);
  t.opponents = node.Int("opponents", rules.minOpponents, layers::kMaxOpponents);
  t.nitro = node.IntOr("nitro", 0, 0, 12);
  t.mines = node.IntOr("mines", 0, 0, 24);
  t.water = node.IntOr("water", 0, 0, 8);
  t.ramps = node.IntOr("ramps", 0, 0, 8);
  t.ammo = r.combatMode ? node.IntOr("ammo", 0, 0, 12) : 0;
  r.prize = node.Int("prize", 0, 100000);

  const bool lapped = t.shape == TrackShape::Loop;
  t.laps = lapped ? node.Int("laps", 1, 6) : 0;
  if (!lapped && node.Has("laps")) node.Fail("laps", "is given but this level is no lap race");
  // Follows the flag, not the group, so a combat record of type 4 must give these three keys as
  // well.
  if (r.checkPoint) {
    t.checkpoints = node.Int("checkpoints", 2, 12);
    r.checkpointStartTime = node.Int("checkpointstarttime", 10, 900);
    r.checkpointTime = node.Int("checkpointtime", 1, 300);
  } else if (node.Has("checkpoints")) {
    node.Fail("checkpoints", "is given but this level is no checkpoint race");
  }
  if (rules.name == "xtreme") r.qualifyTime = node.Int("qualifyTime", 10, 600);
  if (r.survivalMode) r.survivalTime = node.Int("survivallevelTime", 30, 900);
  return r;
}

}  // namespace

std::vector<LevelRecord> LoadLevelGroup(const std::filesystem::path& file) {
  JsonFile json(file);
  const JsonNode root = json.root();
  const GroupRules& rules = RulesFor(root);
  std::vector<LevelRecord> records;
  for (const JsonNode& node : root.Array("levels")) records.push_back(ReadRecord(node, rules));

  // Records are listed in level order with no gaps, so the file reads like the level list.
  const int first = rules.firstLevel;
  // Compares position with number: in the laps group, which starts at 19, levels[2] must be level
  // 21. Duplicates and swapped records within a file fail here too.
  for (std::size_t i = 0; i < records.size(); ++i)
    if (records[i].level != first + int(i))
      throw ContentError(file, "levels[" + std::to_string(i) + "].level",
                         "is " + std::to_string(records[i].level) + ", expected " + std::to_string(first + int(i)));
  // A closed range counts both ends, so laps needs exactly 28 - 19 + 1 = 10 records, while xtreme
  // only has a minimum.
  const int wanted = rules.lastLevel < 0 ? kMinXtremeLevels : rules.lastLevel - first + 1;
  if (rules.lastLevel >= 0 ? int(records.size()) != wanted : int(records.size()) < wanted)
    throw ContentError(file, "levels", "holds " + std::to_string(records.size()) + " records, the " + rules.name +
                                           " group needs " + (rules.lastLevel < 0 ? "at least " : "") +
                                           std::to_string(wanted));
  return records;
}

LevelTable LoadLevelTable(const std::filesystem::path& dir) {
  LevelTable table;
  std::map<int, LevelRecord> byLevel;
  for (const GroupRules& rules : Groups()) {
    const std::filesystem::path file = dir / (rules.name + ".json");
    std::vector<LevelRecord> records = LoadLevelGroup(file);
    if (rules.name == "xtreme") {
      table.xtreme = std::move(records);
      continue;
    }
    for (LevelRecord& r : records) byLevel.emplace(r.level, std::move(r));
  }
  // The map iterates in key order, so the levels come out sorted by number, whatever order the
  // groups were read in.
  for (auto& [level, record] : byLevel) table.levels.push_back(std::move(record));
  return table;
}

}  // namespace mt::content
