// The fixture's levels: bare records for the levels not played, a whole layout for the one the
// saved keys select (spawn points, routes, markers, gates, pickups, a mine, water, reset points).
#include "combat/Damageable.h"
#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "platform/scene/Renderers.h"
#include "platform/vehicle/Vehicle.h"
#include "tests/support/GameplayBuilders.h"

namespace mt::test {
namespace {

// With lanes 4 wide and 5 apart, the player's gate spans x = -2 to 2 and opponent 0's spans 3 to
// 7. The gap of 1 keeps a truck's centre in one lane from passing through its neighbour's gates.
constexpr float kLaneWidth = 4.0f;
constexpr float kLaneSpacing = 5.0f;  // opponent i drives in the lane at x = 5 (i + 1)
const glm::vec3 kPlayerGate{kLaneWidth, 4.0f, 1.0f};

float LaneX(int slot) { return kLaneSpacing * static_cast<float>(slot + 1); }

// Every level gets these values, played or not. BuildLevel calls this first, so the test's own
// `level` callback can still overwrite any of them.
void SetRecordDefaults(engine::Scene& s, LevelData& record, const std::string& name) {
  record.RaceMode = true;
  record.racePrice = 1000;
  record.laps = 3;
  record.checkpoints = 2;
  record.checkpointtime = 20;
  record.checkpointstarttime = 60;
  record.qualifyTime = 45;
  record.TotalEnemies = 2;
  record.survivallevelTime = 90;
  // The level's name is part of each texture's name, as in "Level0 light 2", so a light taken from
  // the wrong level can be recognised.
  for (int k = 0; k < 3; ++k)
    record.Greenlights.push_back(engine::Texture::Solid(name + " light " + std::to_string(k), glm::vec4(1.0f)));
  auto& light = MakeObject(s, "RedLight", &record.gameObject());
  light.AddComponent<engine::MeshRenderer>().materials = {engine::Material::Make(name + " start light")};
  record.RedLight = &light;
  auto& camref = MakeObject(s, "camref", &record.gameObject());
  camref.transform().setLocalPosition({0.0f, 6.0f, -12.0f});
  camref.transform().setLocalEulerAngles({15.0f, 20.0f, 0.0f});
  record.camref = &camref;
}

// Appends one entry to each of EnemySpawnpoint, waypointscontainers, currentwaypoint and enemypos.
// The slot number matches the list index only because BuildLevel calls this in rising order from
// 0.
void BuildOpponentSlot(engine::Scene& s, LevelData& record, int slot) {
  engine::GameObject& level = record.gameObject();
  const float x = LaneX(slot);
  auto& spawn = MakeObject(s, "EnemySpawnpoint" + std::to_string(slot), &level);
  spawn.transform().setLocalPosition({x, 1.0f, 0.0f});
  // The heading differs by slot, 0 degrees for slot 0 and 5 for slot 1, so a truck placed with
  // another slot's rotation stands out.
  spawn.transform().setLocalEulerAngles({0.0f, 5.0f * static_cast<float>(slot), 0.0f});
  record.EnemySpawnpoint.push_back(&spawn);
  auto& route = MakeObject(s, "Route" + std::to_string(slot), &level);
  auto& container = route.AddComponent<engine::WaypointContainer>();
  // The route is open: ten waypoints straight down the lane from z = 20 to z = 200, with no link
  // back to the first.
  container.closedLoop = false;
  for (int k = 1; k <= 10; ++k)
    MakeObject(s, "wp" + std::to_string(k), &route)
        .transform()
        .setLocalPosition({x, 0.0f, 20.0f * static_cast<float>(k)});
  record.waypointscontainers.push_back(&container);
  record.currentwaypoint.push_back(slot);
  // Filled completely before the push_back below, which stores a copy; markers added to the local
  // afterwards would not reach the record.
  EnemyPosSystem markers;
  for (float z : {30.0f, 50.0f})
    markers.enemypossytem.push_back(&MakeTrigger(s, "PositionSystem", level, {x, 1.0f, z}, kPlayerGate));
  record.enemypos.push_back(markers);
}

// The box is 2 high with its centre at y = 1, so it stands on the ground at y = 0. The mine starts
// whole: intact model and bar active, wreck and flame inactive.
void BuildMine(engine::Scene& s, engine::GameObject& level, float z) {
  auto& mine = MakeTrigger(s, "Mines", level, {0.0f, 1.0f, z}, {2.0f, 2.0f, 2.0f});
  auto& prop = mine.AddComponent<Damageable>();
  prop.mainmodel = {&MakeObject(s, "intact", &mine)};
  prop.destroyed = {&MakeObject(s, "wreck", &mine, false)};
  prop.bar = {&MakeObject(s, "bar", &mine)};
  prop.flame = &MakeObject(s, "flame", &mine, false);
}

void BuildPlayerCourse(engine::Scene& s, LevelData& record, const LevelLayout& layout) {
  engine::GameObject& level = record.gameObject();
  auto& spawn = MakeObject(s, "playerspawnPoint", &level);
  spawn.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
  record.playerspawnPoint = &spawn;
  // Centred on x = 20 this spans x = -10 to 50, which takes in the player's lane and the
  // opponents' lanes up to slot 8. Gates of this size react to opponents too, unlike those of
  // kPlayerGate size.
  const glm::vec3 wholeRoad{60.0f, 4.0f, 1.0f};
  MakeTrigger(s, "lapbooltwo", level, {0, 1, layout.lapbooltwoZ}, kPlayerGate);
  MakeTrigger(s, "lapbool", level, {0, 1, layout.lapboolZ}, kPlayerGate);
  MakeTrigger(s, "Lapcheck", level, {20, 1, layout.lapcheckZ}, wholeRoad);
  MakeTrigger(s, "FinishLine", level, {20, 1, layout.finishLineZ}, wholeRoad);
  for (float z : layout.checkpointZ) MakeTrigger(s, "RaceCheckPoints", level, {0, 1, z}, kPlayerGate);
  // The order of layout.markerZ becomes the order of playerposSystem. The checkpoints above are
  // only placed in the scene, not listed in the record.
  for (float z : layout.markerZ)
    record.playerposSystem.push_back(&MakeTrigger(s, "PositionSystem", level, {0, 1, z}, kPlayerGate));
  MakeTrigger(s, "ReloadPosSystem", level, {0, 1, layout.reloadMarkersZ}, kPlayerGate);
  MakeTrigger(s, "Nitro", level, {0, 1, layout.nitroZ}, kPlayerGate);
  BuildMine(s, level, layout.mineZ);
  // waterZ is the near edge, so the centre is moved on by half the length. With waterZ = 100 and
  // waterLength = 20, the centre is 110 and the water covers z = 100 to 120.
  MakeTrigger(s, "Water", level, {0, 1, layout.waterZ + layout.waterLength / 2},
              {kLaneWidth, 4.0f, layout.waterLength});
  auto& resets = MakeObject(s, "Player_ResetSpawnPoint", &level);
  for (std::size_t k = 0; k < layout.resetPoints.size(); ++k) {
    auto& point = MakeObject(s, "reset" + std::to_string(k), &resets);
    point.transform().setLocalPosition(layout.resetPoints[k]);
    point.transform().setLocalEulerAngles({0.0f, 30.0f, 0.0f});
  }
  // The record holds just the parent; the points are reached as its children, in the order of
  // layout.resetPoints.
  record.Player_ResetSpawnPoint = &resets;
  if (layout.jumpRamp) {
    auto& ramp = MakeObject(s, "Jumpmountain", &level);
    ramp.AddComponent<engine::MeshRenderer>().materials = {engine::Material::Make("ramp as built")};
    record.Jumpmountain.push_back(&ramp);
  }
}

// A null `played` gives a bare record. Otherwise the course and the opponents are built before the
// `level` callback runs, so the callback sees the finished layout and has the last word. Even the
// played level is left inactive, for the game to activate.
engine::GameObject& BuildLevel(engine::Scene& s, const std::string& name, const GameplayOptions* played) {
  auto& level = MakeObject(s, name, nullptr);
  auto& record = level.AddComponent<LevelData>();
  SetRecordDefaults(s, record, name);
  if (played) {
    BuildPlayerCourse(s, record, played->layout);
    for (int slot = 0; slot < played->opponentSlots; ++slot) BuildOpponentSlot(s, record, slot);
    if (played->level) played->level(record);
  }
  level.SetActive(false);
  return level;
}

/// The entry the game will play: `played`, or the first entry when the saved index is not one.
int PlayedEntry(int played, int last) { return played >= 0 && played <= last ? played : 0; }

}  // namespace

// Only one level in the two lists gets the full layout. The list for the other mode has -1 as its
// played index, which no i equals. raceLevel and xtremeLevel are last indexes, not counts:
// raceLevel = 2 makes Level0 to Level2, and a saved index of 7 would then fall back to Level0.
void BuildLevels(engine::Scene& s, GManger& gm, const GameplayOptions& options, int played, bool xtreme) {
  const int race = xtreme ? -1 : PlayedEntry(played, options.raceLevel);
  const int extreme = xtreme ? PlayedEntry(played, options.xtremeLevel) : -1;
  for (int i = 0; i <= options.raceLevel; ++i)
    gm.Levels.push_back(&BuildLevel(s, "Level" + std::to_string(i), i == race ? &options : nullptr));
  for (int i = 0; i <= options.xtremeLevel; ++i)
    gm.XtrememodeLevels.push_back(&BuildLevel(s, "Xtreme" + std::to_string(i), i == extreme ? &options : nullptr));
}

}  // namespace mt::test
