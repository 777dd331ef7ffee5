/*
 * Places the objects that game code looks for on a generated track and stores references to many
 * of them in LevelData. Each builder makes a group under the root, puts objects at the layout's
 * poses and marks triggers by tag and layer. Opponent data is spread over parallel lists (spawn
 * points, routes, current waypoints and marker sets), where one index means the same truck
 * throughout. Those lists are appended to, so LevelData should come in with them empty. Triggers
 * have their origin at the centre of their box, and what is drawn under them is offset to match.
 */
#include "content/track/TrackLogic.h"

#include "combat/Damageable.h"
#include "content/common/Layers.h"
#include "content/common/MeshBatch.h"
#include "content/track/TrackGeometry.h"
#include "gameplay/LevelData.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Renderers.h"
#include "platform/vehicle/Vehicle.h"

namespace mt::content {
namespace {

constexpr float kArchHeight = 8.5f;  // posts of the arches over the road, metres

constexpr float kSpawnDrop = 0.3f;  // trucks are set down just above the road

/// Size of a trigger across the road: the road and its verges up to the fences, 6 m high.
glm::vec3 AcrossRoad(const TrackLayout& layout, float depth) {
  // With a 20 m road this is 20 + 2 * 1.5 = 23 m wide.
  return {layout.width + 2.0f * TrackLayout::kFenceOffset, 6.0f, depth};
}

/// The finish trigger: across the road, the fences and a stretch of the ground beyond them, and
/// high enough for a truck in the air.
glm::vec3 AcrossRoadAndVerges(const TrackLayout& layout, float depth) {
  // With a 20 m road this is 20 + 2 * (1.5 + 20) = 63 m wide.
  return {layout.width + 2.0f * (TrackLayout::kFenceOffset + TrackLayout::kFinishVergeReach), 12.0f, depth};
}

// The pose is applied in the parent's space, with yaw as the only rotation. Track coordinates come
// out right only under a parent that has not itself been moved within the root.
engine::GameObject& At(engine::Scene& scene, engine::Transform& parent, const std::string& name, const TrackPose& pose,
                       float height = 0.0f) {
  engine::GameObject& obj = scene.CreateObject(name, &parent);
  obj.transform().setLocalPosition(pose.position + glm::vec3(0, height, 0));
  obj.transform().setLocalEulerAngles({0, pose.yaw, 0});
  return obj;
}

/// A trigger box standing on the road at a pose.
engine::GameObject& Trigger(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                            const std::string& tag, int layer, const TrackPose& pose, const glm::vec3& size) {
  // Raised by half its height so that the box stands on the road: a 6 m trigger has its origin at
  // 0.05 + 3 = 3.05 m. Children must subtract that half to reach the ground.
  engine::GameObject& obj = At(scene, parent, name, pose, kRoadTop + size.y * 0.5f);
  obj.setTag(tag);
  obj.setLayer(layer);
  auto& box = obj.AddComponent<engine::Collider>();
  box.size = size;
  box.isTrigger = true;
  return obj;
}

// Sets no pose, so children of a group can use track coordinates directly.
engine::GameObject& Group(engine::Scene& scene, engine::Transform& parent, const std::string& name) {
  return scene.CreateObject(name, &parent);
}

/// A visible part under a trigger or prop: a renderer and no collider.
void Visual(engine::Scene& scene, engine::Transform& parent, const std::string& name, const engine::Mesh& mesh,
            const std::shared_ptr<engine::Material>& material, const glm::mat4& placement) {
  // The placement is relative to the parent, which for a trigger means relative to the centre of
  // its box.
  MeshBatch batch;
  batch.Add(material, mesh, placement);
  batch.Emit(scene, &parent, name);
}

// The effect starts inactive and stays unseen until something activates it. Its position is
// relative to the parent.
engine::GameObject& Effect(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                           engine::ParticleKind kind, bool loop, const glm::vec3& at) {
  engine::GameObject& obj = scene.CreateObject(name, &parent);
  obj.transform().setLocalPosition(at);
  auto& ps = obj.AddComponent<engine::ParticleSystem>();
  ps.kind = kind;
  ps.loop = loop;
  obj.SetActive(false);
  return obj;
}

/// Two posts and a banner over the road, as a child of `parent` (drawn at the parent's pose).
void Arch(engine::Scene& scene, engine::Transform& parent, const TrackLayout& t, const SceneryKit& kit,
          const std::shared_ptr<engine::Material>& banner, float baseHeight) {
  // Tall enough that the chase view, rising after a jump, passes under the banner.
  const float half = t.width * 0.5f + 0.8f;
  // On a 20 m road the posts stand 10.8 m from the centre, between the road edge at 10 m and the
  // fence at 11.5 m. baseHeight is how far the parent's origin lies above the foot of the posts;
  // subtracting it puts them back on the ground.
  MeshBatch batch;
  for (float side : {-1.0f, 1.0f})
    batch.Add(kit.metal, UnitBox(), Place({side * half, kArchHeight * 0.5f - baseHeight, 0}, 0.0f, {0.5f, kArchHeight, 0.5f}));
  // Spans 8.2 to 9.4 m above the foot, overlapping the tops of the posts, and is wide enough to
  // cover their outer faces.
  batch.Add(banner, UnitBox(), Place({0, kArchHeight + 0.3f - baseHeight, 0}, 0.0f, {2.0f * half + 0.5f, 1.2f, 0.3f}));
  batch.Emit(scene, &parent, "Arch");
}

// Keeps the layout's opponent order, so EnemySpawnpoint[i] belongs to the same truck as route i
// and marker set i.
void BuildSpawns(engine::Scene& scene, engine::Transform& root, const TrackLayout& t, LevelData& level) {
  engine::GameObject& group = Group(scene, root, "SpawnPoints");
  level.playerspawnPoint = &At(scene, group.transform(), "playerspawnPoint", t.playerSpawn, kRoadTop + kSpawnDrop);
  for (std::size_t i = 0; i < t.opponentSpawns.size(); ++i)
    level.EnemySpawnpoint.push_back(
        &At(scene, group.transform(), "EnemySpawnpoint" + std::to_string(i), t.opponentSpawns[i], kRoadTop + kSpawnDrop));

  // The intro camera looks down at the player's truck from beside the grid.
  engine::GameObject& cam = scene.CreateObject("camref", &root);
  // The layout's position is used unchanged: no road height or drop is added, unlike at the spawn
  // points.
  cam.transform().setLocalPosition(t.camref.position);
  cam.transform().setLocalEulerAngles({12.0f, t.camref.yaw, 0});
  level.camref = &cam;
}

// The container is given only the loop flag; the points exist as its child objects.
engine::WaypointContainer& Route(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                                 const TrackRoute& route, bool loop) {
  engine::GameObject& obj = scene.CreateObject(name, &parent);
  auto& container = obj.AddComponent<engine::WaypointContainer>();
  container.closedLoop = loop;
  // Children are created in driving order, which the start index stored by BuildRoutes counts on.
  for (std::size_t i = 0; i < route.points.size(); ++i) {
    engine::GameObject& wp = scene.CreateObject("Waypoint" + std::to_string(i), &obj.transform());
    wp.transform().setLocalPosition(route.points[i] + glm::vec3(0, kRoadTop, 0));
  }
  return container;
}

void BuildRoutes(engine::Scene& scene, engine::Transform& root, const TrackLayout& t, LevelData& level) {
  engine::GameObject& group = Group(scene, root, "Routes");
  const bool loop = t.line->closed();
  level.playerRoute = &Route(scene, group.transform(), "PlayerRoute", t.playerRoute, loop);
  for (std::size_t i = 0; i < t.opponentRoutes.size(); ++i) {
    // This push and the next must stay paired, as both lists are indexed by opponent.
    level.waypointscontainers.push_back(
        &Route(scene, group.transform(), "OpponentRoute" + std::to_string(i), t.opponentRoutes[i], loop));
    // Starts each truck on the first waypoint ahead of its spawn; starting from 0 could aim it at
    // a point it has already passed.
    level.currentwaypoint.push_back(t.opponentRoutes[i].startIndex);
  }
}

/// One truck's own set of position markers, on the layer only that truck touches.
std::vector<engine::Ref<engine::GameObject>> Markers(engine::Scene& scene, engine::Transform& parent,
                                                     const std::string& name, int layer, const TrackLayout& t) {
  // Marker i stands in the same place in every truck's set, and only the layer differs. The
  // returned list keeps the layout's order, so an index means the same progress for every truck.
  engine::GameObject& group = Group(scene, parent, name);
  std::vector<engine::Ref<engine::GameObject>> markers;
  for (std::size_t i = 0; i < t.markers.size(); ++i)
    markers.push_back(&Trigger(scene, group.transform(), "PositionMarker" + std::to_string(i), "PositionSystem", layer,
                               t.markers[i].pose, AcrossRoad(t, 2.0f)));
  return markers;
}

void BuildGates(engine::Scene& scene, engine::Transform& root, const TrackLayout& t, const SceneryKit& kit,
                LevelData& level) {
  engine::GameObject& group = Group(scene, root, "Gates");
  auto& g = group.transform();
  // The index also picks the tag, so the layout may hold at most three lap gates, in the order of
  // kLapGateTags.
  for (std::size_t i = 0; i < t.lapGates.size(); ++i)
    Trigger(scene, g, kLapGateTags[i], kLapGateTags[i], layers::kRaceTrigger, t.lapGates[i].pose, AcrossRoad(t, 2.0f));
  for (const TrackMark& m : t.reloadGates)
    Trigger(scene, g, "ReloadPosSystem", "ReloadPosSystem", layers::kRaceTrigger, m.pose, AcrossRoad(t, 2.0f));
  for (std::size_t i = 0; i < t.checkpoints.size(); ++i) {
    // The arch is part of the checkpoint: it vanishes with it when passed.
    // The armed truck counts its own kind of checkpoint (each adds to the countdown).
    engine::GameObject& cp = Trigger(scene, g, "RaceCheckPoint" + std::to_string(i),
                                     level.combatmode ? "CombatCheckPoint" : "RaceCheckPoints", layers::kRaceTrigger,
                                     t.checkpoints[i].pose, AcrossRoad(t, 3.0f));
    // The trigger is 6 m high, so its origin is 3 m above the road surface. If the height in
    // AcrossRoad changes, this 3 must become half the new one, or the posts will float or sink.
    Arch(scene, cp.transform(), t, kit, kit.gate, kRoadTop + 3.0f);
  }
  for (const TrackMark& m : t.finish)
    Trigger(scene, g, "FinishLine", "FinishLine", layers::kRaceTrigger, m.pose, AcrossRoadAndVerges(t, 2.0f));

  // The chequered line where the race is decided: the lap line of a loop, else the finish.
  const std::vector<TrackMark>& lines = !t.finish.empty() ? t.finish : t.lapGates;
  // A layout with neither a finish nor lap gates gets no line, and back() must not be called on an
  // empty list. On a loop the last entry is the "Lapcheck" gate.
  if (!lines.empty()) {
    engine::GameObject& line = At(scene, g, "ChequeredLine", lines.back().pose, kRoadTop);
    // Centred 1 cm up and 2 cm thick, so it rests on the road surface and does not flicker against
    // it.
    Visual(scene, line.transform(), "Stripe", UnitBox(), kit.checker, Place({0, 0.01f, 0}, 0.0f, {t.width, 0.02f, 2.5f}));
    // This parent stands on the road surface rather than at a trigger's centre, so only kRoadTop
    // is taken off.
    Arch(scene, line.transform(), t, kit, kit.checker, kRoadTop);
  }

  level.playerposSystem = Markers(scene, g, "PlayerMarkers", layers::kPlayerMarkers, t);
  // Each opponent gets a full set of markers on its own layer, so the number of objects grows with
  // trucks times markers.
  for (std::size_t i = 0; i < t.opponentSpawns.size(); ++i)
    level.enemypos.push_back(
        {Markers(scene, g, "OpponentMarkers" + std::to_string(i), layers::OpponentMarkers(int(i)), t)});
}

void BuildResets(engine::Scene& scene, engine::Transform& root, const TrackLayout& t, LevelData& level) {
  engine::GameObject& group = Group(scene, root, "Player_ResetSpawnPoint");
  for (std::size_t i = 0; i < t.resetPoints.size(); ++i)
    At(scene, group.transform(), "ResetPoint" + std::to_string(i), t.resetPoints[i].pose, kRoadTop);
  // LevelData gets the group rather than a list, so the reset points are found as its children.
  // The group exists even when the layout has none.
  level.Player_ResetSpawnPoint = &group;
}

void BuildStartLights(engine::Scene& scene, engine::Transform& root, const TrackLayout& t, const SceneryKit& kit,
                      LevelData& level) {
  engine::GameObject& gantry = At(scene, root, "StartGantry", t.startLights, kRoadTop);
  // With a base height of 0 the posts start at the gantry's origin, on the road surface.
  Arch(scene, gantry.transform(), t, kit, kit.metal, 0.0f);
  engine::GameObject& panel = scene.CreateObject("RedLight", &gantry.transform());
  // The panel's centre is at 7.5 m and its top at 8.5 m, which tucks its upper 0.3 m into the
  // banner. It is thinner than the banner, so that strip is hidden.
  panel.transform().setLocalPosition({0, kArchHeight - 1.0f, 0});  // hung from the banner
  auto& renderer = panel.AddComponent<engine::MeshRenderer>();
  // Built by hand instead of through Visual, so that the renderer sits on the very object that
  // level.RedLight refers to.
  renderer.mesh = std::make_shared<engine::Mesh>();
  renderer.mesh->Append(UnitBox(), Place({0, 0, 0}, 0.0f, {6.0f, 2.0f, 0.2f}));
  renderer.setMaterial(kit.startLights);
  level.RedLight = &panel;
}

void BuildNitro(engine::Scene& scene, engine::Transform& root, const TrackLayout& t, const SceneryKit& kit) {
  engine::GameObject& group = Group(scene, root, "NitroPickups");
  for (std::size_t i = 0; i < t.nitro.size(); ++i) {
    engine::GameObject& pickup = Trigger(scene, group.transform(), "Nitro" + std::to_string(i), "Nitro",
                                         layers::kRaceTrigger, t.nitro[i].pose, {3.0f, 3.0f, 3.0f});
    // Centred in the trigger, so the canister hovers about 1.5 m above the road.
    Visual(scene, pickup.transform(), "Canister", UnitCylinder(), kit.nitro, Place({0, 0, 0}, 0.0f, {1.0f, 1.8f, 1.0f}));
  }
}

/// Combat ammunition: two groups the event start shows for the weapons the player carries.
void BuildAmmo(engine::Scene& scene, engine::Transform& root, const TrackLayout& t, const SceneryKit& kit,
               LevelData& level) {
  engine::GameObject& bullets = Group(scene, root, "levelBullets");
  engine::GameObject& launchers = Group(scene, root, "levelaunchers");
  for (std::size_t i = 0; i < t.ammo.size(); ++i) {
    // Follows the layout's rule for ammo: five entries give bullets at 0, 2 and 4 and missiles at
    // 1 and 3.
    const bool gun = i % 2 == 0;
    engine::GameObject& pickup =
        Trigger(scene, (gun ? bullets : launchers).transform(), gun ? "Bullets" : "Missiles", gun ? "Weapon" : "missile",
                layers::kRaceTrigger, t.ammo[i].pose, {3.0f, 3.0f, 3.0f});
    Visual(scene, pickup.transform(), "Crate", UnitBox(), gun ? kit.bullets : kit.missiles,
           Place({0, 0, 0}, 45.0f, {1.6f, 1.2f, 1.6f}));
  }
  // Only the groups are switched off; the pickups under them keep their own active state, so
  // activating a group is enough to bring back its whole set.
  bullets.SetActive(false);
  launchers.SetActive(false);
  level.levelBullets = &bullets;
  level.levelaunchers = &launchers;
}

// The body, beacon and wreck are separate objects so that Damageable can be given each one on its
// own. The body and beacon start active, the wreck and both effects inactive.
void BuildMine(engine::Scene& scene, engine::Transform& parent, const TrackMark& m, const SceneryKit& kit) {
  engine::GameObject& mine =
      Trigger(scene, parent, "Mine", "Mines", layers::kRaceTrigger, m.pose, {2.2f, 1.2f, 2.2f});
  auto& prop = mine.AddComponent<Damageable>();
  const float floor = -0.6f;  // the trigger's centre is 0.6 m above the road
  engine::GameObject& body = scene.CreateObject("MineBody", &mine.transform());
  // The shell is 0.4 m high and centred 0.2 m above the floor, so it rests on the road; the lamp's
  // centre sits just above its top.
  Visual(scene, body.transform(), "Shell", UnitCylinder(), kit.mine, Place({0, floor + 0.2f, 0}, 0.0f, {1.4f, 0.4f, 1.4f}));
  engine::GameObject& beacon = scene.CreateObject("Beacon", &mine.transform());
  Visual(scene, beacon.transform(), "Lamp", UnitSphere(), kit.missiles, Place({0, floor + 0.5f, 0}, 0.0f, glm::vec3(0.3f)));
  engine::GameObject& wreck = scene.CreateObject("Wreck", &mine.transform());
  Visual(scene, wreck.transform(), "Crater", UnitCylinder(), kit.mineWreck,
         Place({0, floor + 0.03f, 0}, 0.0f, {2.4f, 0.06f, 2.4f}));
  wreck.SetActive(false);
  prop.mainmodel = {&body};
  // The explosion plays once, while the flame below is set to loop.
  prop.destroyed = {&wreck, &Effect(scene, mine.transform(), "Explosion", engine::ParticleKind::Explosion, false, {0, 0, 0})};
  prop.bar = {&beacon};
  prop.flame = &Effect(scene, mine.transform(), "Flame", engine::ParticleKind::Fire, true, {0, 0, 0});
}

void BuildHazards(engine::Scene& scene, engine::Transform& root, const TrackLayout& t, const SceneryKit& kit) {
  engine::GameObject& mines = Group(scene, root, "Mines");
  for (const TrackMark& m : t.mines) BuildMine(scene, mines.transform(), m, kit);
  engine::GameObject& water = Group(scene, root, "Water");
  for (std::size_t i = 0; i < t.water.size(); ++i) {
    // Only the width and length are used; the height is replaced by 2.5 m.
    const glm::vec3 size = AcrossRoad(t, TrackLayout::kWaterLength);
    engine::GameObject& patch = Trigger(scene, water.transform(), "Water" + std::to_string(i), "Water",
                                        layers::kRaceTrigger, t.water[i].pose, {size.x, 2.5f, size.z});
    // The trigger's centre is 1.25 m above the road, so the surface lies about 4 cm above it. It
    // is drawn over the road width only, while the trigger also covers the verges up to the
    // fences.
    Visual(scene, patch.transform(), "Surface", UnitBox(), kit.water,
           Place({0, -1.25f + 0.04f, 0}, 0.0f, {t.width, 0.02f, TrackLayout::kWaterLength}));
  }
}

}  // namespace

// Set level.combatmode before calling, because BuildGates reads it to choose the checkpoint tag.
// The separate combat argument decides only whether ammunition is built, so the two should agree.
void BuildTrackLogic(engine::Scene& scene, engine::Transform& root, const TrackLayout& layout, const SceneryKit& kit,
                     bool combat, LevelData& level) {
  BuildSpawns(scene, root, layout, level);
  BuildRoutes(scene, root, layout, level);
  BuildGates(scene, root, layout, kit, level);
  BuildResets(scene, root, layout, level);
  BuildStartLights(scene, root, layout, kit, level);
  BuildNitro(scene, root, layout, kit);
  // Without combat, levelBullets and levelaunchers keep whatever value they had, even if the
  // layout lists ammo.
  if (combat) BuildAmmo(scene, root, layout, kit, level);
  BuildHazards(scene, root, layout, kit);
}

}  // namespace mt::content
