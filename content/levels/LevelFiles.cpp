/*
 * Reads the level group files and checks each record strictly before it enters the level table.
 * LoadLevelTable opens one file per group; LoadLevelGroup finds the group's rule, turns each
 * record into a LevelEntry and then checks the list as a whole. For a record, the type is settled
 * first, because it decides the modes, the track shape and which keys may appear. The key table
 * drives both the reading and the test for unknown keys. A broken rule ends the load with an error
 * that names the place.
 */
#include "content/levels/LevelFiles.h"

#include <algorithm>
#include <variant>

#include "content/common/JsonData.h"
#include "content/common/Layers.h"

namespace mt::content {
namespace {

/// Which levels a key belongs to.
enum class Applies { Always, LapRaces, CheckpointRaces, Combat, Survival, Xtreme };

/// One key of a level record and the member it sets. A key that does not apply to the level's
/// type must not be given; one that applies must be, unless it is optional (then it counts 0).
struct LevelKey {
  const char* key;
  // Which alternative is held tells ReadKeys whether the value goes to the entry's settings or to
  // its track parameters.
  std::variant<int LevelSettings::*, int TrackParams::*> member;
  // Both ends are allowed values. An optional key left out is stored as 0, so the rows for
  // optional keys start their range at 0.
  int min, max;
  Applies applies;
  bool required;
};

using S = LevelSettings;
using T = TrackParams;
using enum Applies;

// key                     member                   min  max                    applies          required
const LevelKey kKeys[] = {
    {"prize",               &S::racePrice,           0,   100000,                Always,          true},
    {"opponents",           &S::TotalEnemies,        0,   layers::kMaxOpponents, Always,          true},
    {"laps",                &S::laps,                1,   6,                     LapRaces,        true},
    {"checkpoints",         &S::checkpoints,         2,   12,                    CheckpointRaces, true},
    {"checkpointstarttime", &S::checkpointstarttime, 10,  900,                   CheckpointRaces, true},
    {"checkpointtime",      &S::checkpointtime,      1,   300,                   CheckpointRaces, true},
    {"qualifyTime",         &S::qualifyTime,         10,  600,                   Xtreme,          true},
    {"survivallevelTime",   &S::survivallevelTime,   30,  900,                   Survival,        true},
    {"seed",                &T::seed,                1,   1 << 30,               Always,          true},
    {"length",              &T::length,              400, 3000,                  Always,          true},
    {"nitro",               &T::nitro,               0,   12,                    Always,          false},
    {"mines",               &T::mines,               0,   24,                    Always,          false},
    {"water",               &T::water,               0,   8,                     Always,          false},
    {"ramps",               &T::ramps,               0,   8,                     Always,          false},
    {"ammo",                &T::ammo,                0,   12,                    Combat,          false},
};
/// The keys that place and type the record rather than set a member.
const char* const kRecordKeys[] = {"level", "levelindex", "shape"};

/// Open tracks and loops shorter than this leave no room between the start grid and the gates.
constexpr int kMinRoadLength = 800;

// Most answers come from the level's type; Xtreme alone is decided by the group.
bool AppliesTo(Applies applies, const LevelTypeRule& type, const LevelGroupRule& group) {
  switch (applies) {
    case Always: return true;
    case LapRaces: return type.lapped;
    case CheckpointRaces: return type.checkPoint;
    case Combat: return type.combatMode;
    case Survival: return type.survivalMode;
    case Xtreme: return group.group == LevelGroup::Xtreme;
  }
  return false;
}

TrackShape ShapeOf(const LevelTypeRule& type, const LevelGroupRule& group) {
  // The group is tested before the type, so an Xtreme level gets a strip even if its type is
  // lapped.
  if (group.group == LevelGroup::Xtreme) return TrackShape::Strip;
  return type.lapped ? TrackShape::Loop : TrackShape::Open;
}

// These words must match the ones CheckTrack accepts for "shape", since the two are compared as
// text.
const char* ShapeName(TrackShape s) {
  switch (s) {
    case TrackShape::Open: return "open";
    case TrackShape::Loop: return "loop";
    case TrackShape::Strip: return "strip";
  }
  return "?";
}

const LevelGroupRule& GroupOfFile(const JsonNode& root) {
  std::vector<std::string> names;
  for (const LevelGroupRule& g : LevelGroups()) names.emplace_back(g.name);
  const std::string name = root.Word("group", names);
  // Word has limited the name to those listed, so the search finds a match and its result can be
  // dereferenced. Entries keep a pointer to this rule, so it must live as long as they do.
  return *std::find_if(LevelGroups().begin(), LevelGroups().end(),
                       [&](const LevelGroupRule& g) { return g.name == name; });
}

const LevelTypeRule& TypeOf(const JsonNode& node, const LevelGroupRule& group) {
  const int code = node.Int("levelindex", 0, 99);
  const LevelTypeRule* type = FindLevelType(code);
  // An unknown code gives a null type, which the && catches before the group's list is searched. A
  // known type from another group is refused in the same way.
  const bool inGroup =
      type && std::find(group.types.begin(), group.types.end(), type->type) != group.types.end();
  if (!inGroup)
    node.Fail("levelindex", "is " + std::to_string(code) + ", not a type of the " + std::string(group.name) + " group");
  return *type;
}

void SetModeFlags(LevelSettings& s, const LevelTypeRule& type, const LevelGroupRule& group) {
  // In a group whose types do not set modes, the flags keep the defaults of LevelSettings.
  if (!group.typeSetsModes) return;
  s.RaceMode = type.raceMode;
  s.CheckPoint = type.checkPoint;
  s.combatmode = type.combatMode;
  s.survivalMode = type.survivalMode;
}

// Works in two passes: the first goes through the table and reads or refuses each key, the second
// goes through the record and refuses names the table does not have.
void ReadKeys(const JsonNode& node, const LevelTypeRule& type, const LevelGroupRule& group, LevelEntry& e) {
  for (const LevelKey& k : kKeys) {
    if (!AppliesTo(k.applies, type, group)) {
      // The key's presence alone is the error, even with the value 0: "laps" on a level that is
      // not lapped fails.
      if (node.Has(k.key)) node.Fail(k.key, "does not apply to a level of type " + std::string(type.name));
      continue;
    }
    const int value = k.required ? node.Int(k.key, k.min, k.max) : node.IntOr(k.key, 0, k.min, k.max);
    if (auto* setting = std::get_if<int LevelSettings::*>(&k.member)) e.settings.**setting = value;
    else e.track.*std::get<int TrackParams::*>(k.member) = value;
  }
  for (const auto& [key, value] : node.Members()) {
    const auto known = [&](const char* name) { return key == name; };
    // A misspelt key such as "lap" is caught here. The record keys are excused because other
    // functions read them.
    if (std::none_of(std::begin(kRecordKeys), std::end(kRecordKeys), known) &&
        std::none_of(std::begin(kKeys), std::end(kKeys), [&](const LevelKey& k) { return known(k.key); }))
      value.Fail("", "is not a key of a level record");
  }
}

// Must run after ReadKeys, as it compares the length and opponents stored there. The shape in the
// file changes nothing; it only has to agree with the one derived from type and group.
void CheckTrack(const JsonNode& node, const LevelGroupRule& group, LevelEntry& e) {
  const std::string shape = node.Word("shape", {"open", "loop", "strip"});
  if (shape != ShapeName(e.track.shape))
    node.Fail("shape", "is \"" + shape + "\" but this level type needs \"" + ShapeName(e.track.shape) + "\"");
  // The key table admits lengths from 400, so a strip of 600 passes while a loop of 600 is refused
  // here.
  if (e.track.shape != TrackShape::Strip && e.track.length < kMinRoadLength)
    node.Fail("length", "is " + std::to_string(e.track.length) + "; open tracks and loops need at least " +
                            std::to_string(kMinRoadLength) + " metres");
  if (e.settings.TotalEnemies < group.minOpponents)
    node.Fail("opponents", "is " + std::to_string(e.settings.TotalEnemies) + ", but the " + std::string(group.name) +
                               " group races against at least " + std::to_string(group.minOpponents));
}

LevelEntry ReadEntry(const JsonNode& node, const LevelGroupRule& group) {
  LevelEntry e;
  e.file = node.file();
  e.group = &group;
  // A negative last marks a group without a fixed end; its level numbers may then run up to 99.
  e.level = node.Int("level", group.first, group.last < 0 ? 99 : group.last);
  const LevelTypeRule& type = TypeOf(node, group);
  e.settings.levelindex = CodeOf(type.type);
  SetModeFlags(e.settings, type, group);
  e.track.shape = ShapeOf(type, group);
  ReadKeys(node, type, group, e);
  CheckTrack(node, group, e);
  return e;
}

/// Records are listed in level order with no gaps, so the file reads like the level list.
void CheckCoverage(const std::filesystem::path& file, const LevelGroupRule& group,
                   const std::vector<LevelEntry>& entries) {
  // Comparing each record with its position finds gaps, repeats and wrong order at once. In a
  // group starting at 5, the levels 5, 6, 8 fail at index 2, where 7 is expected.
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].level != group.first + int(i))
      throw ContentError(file, "levels[" + std::to_string(i) + "].level",
                         "is " + std::to_string(entries[i].level) + ", expected " + std::to_string(group.first + int(i)));
  const bool open = group.last < 0;
  const int wanted = open ? kMinXtremeLevels : group.last - group.first + 1;
  // A closed group from 1 to 10 needs exactly 10 records, while an open one needs kMinXtremeLevels
  // or more.
  if (open ? int(entries.size()) < wanted : int(entries.size()) != wanted)
    throw ContentError(file, "levels", "holds " + std::to_string(entries.size()) + " records, the " +
                                           std::string(group.name) + " group needs " + (open ? "at least " : "") +
                                           std::to_string(wanted));
}

}  // namespace

std::vector<LevelEntry> LoadLevelGroup(const std::filesystem::path& file) {
  JsonFile json(file);
  const JsonNode root = json.root();
  const LevelGroupRule& group = GroupOfFile(root);
  std::vector<LevelEntry> entries;
  for (const JsonNode& node : root.Array("levels")) entries.push_back(ReadEntry(node, group));
  // Comes after all records are read, because keys not yet read would be reported as unknown.
  json.RejectUnreadKeys();
  CheckCoverage(file, group, entries);
  return entries;
}

LevelTable LoadLevelTable(const std::filesystem::path& dir) {
  LevelTable table;
  for (const LevelGroupRule& group : LevelGroups()) {
    const std::filesystem::path file = dir / (std::string(group.name) + ".json");
    std::vector<LevelEntry> entries = LoadLevelGroup(file);
    // LoadLevelGroup goes by the group named inside the file, so a file saved under another
    // group's name would load without complaint; this comparison catches it. front() needs at
    // least one entry, which CheckCoverage ensures as long as the wanted count is above zero.
    if (entries.front().group->group != group.group)
      throw ContentError(file, "group", "is \"" + std::string(entries.front().group->name) + "\", but the file holds the " +
                                            std::string(group.name) + " group");
    // Xtreme levels get a list of their own; the other groups are joined in the order of
    // LevelGroups(), which thus fixes the order of table.levels.
    auto& list = group.group == LevelGroup::Xtreme ? table.xtreme : table.levels;
    list.insert(list.end(), entries.begin(), entries.end());
  }
  return table;
}

}  // namespace mt::content
