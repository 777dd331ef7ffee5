#include "content/track/RoadsideGeometry.h"

#include <cmath>
#include <map>

#include "content/common/Layers.h"
#include "content/common/MeshBatch.h"
#include "content/locations/WetReflections.h"
#include "content/track/GroundShade.h"
#include "content/track/RoadsidePieces.h"
#include "content/track/RoadsidePlan.h"
#include "content/track/TerrainRelief.h"
#include "content/track/TrackGeometry.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/scene/MaterialMirror.h"
#include "platform/scene/Renderers.h"
#include "platform/store/SaveStore.h"
#include "startup/QualityCheck.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"

namespace mt::content {
namespace {

constexpr float kPropCell = 160.0f;    // roadside props are batched (and culled) per square of this size
constexpr float kTerrainCell = 30.0f;  // metres between the land's grid points
constexpr int kTerrainTileCells = 8;   // grid squares along a tile's side: 240 m
const glm::vec3 kLampLight{1.0f, 0.78f, 0.45f};  // sodium orange

/// The swells of land beyond the verges, wearing whatever ground the location puts on the floor.
/// In tiles: the renderer leaves out those behind the camera, and only the few under a truck's
/// shadow look the shadow map up.
void BuildTerrain(engine::Scene& scene, engine::Transform& parent, const TrackLayout& t) {
  engine::GameObject& land = scene.CreateObject("Terrain", &parent);
  engine::GameObject* floor = scene.Find("Ground_Road");
  int k = 0;
  for (auto& mesh : ReliefTiles(t, kTerrainCell, kTerrainTileCells)) {
    engine::GameObject& tile = scene.CreateObject("TerrainTile" + std::to_string(k++), &land.transform());
    auto& renderer = tile.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.castShadows = false;
    auto& mirror = tile.AddComponent<engine::MaterialMirror>();
    mirror.source = floor ? floor->GetComponent<engine::MeshRenderer>() : nullptr;
    mirror.Follow();
  }
}

/// Seeds the scenery from the road's own shape, so each track keeps its scenery.
std::uint32_t ScenerySeed(const TrackLayout& t) {
  const glm::vec2 first = t.line->samples().front();
  return std::uint32_t(t.line->length() * 100.0f) ^ (std::uint32_t(std::abs(first.x * 10.0f)) << 12) ^ 0x51ed27u;
}

/// The wet road mirrors every lamp head and, found each frame, the trucks' lights.
void BuildWetReflections(engine::Scene& scene, engine::Transform& parent, const std::vector<RoadsidePiece>& plan,
                         const SceneryKit& kit) {
  auto& wet = scene.CreateObject("WetReflections", &parent).AddComponent<WetReflections>();
  wet.material = kit.wetStreak;
  wet.ground = engine::LayerBit(layers::kGround);
  for (const RoadsidePiece& piece : plan)
    if (piece.kind == RoadsideKind::Lamp) wet.lamps.push_back({LampHead(piece), piece.pose.position.y + kRoadTop, kLampLight});
}

}  // namespace

engine::GameObject& BuildRoadside(engine::Scene& scene, engine::Transform& parent, const TrackLayout& t,
                                  const SceneryKit& kit) {
  engine::GameObject& group = scene.CreateObject("Roadside", &parent);
  // The roadside only dresses the road (no collider): the first thing a low-end device goes
  // without, and nothing a headless run draws.
  group.AddComponent<QualityCheck>();
  if (scene.engine().headless()) return group;
  const int env = RunWide().env;
  const std::size_t location = std::size_t(env >= 0 && env < kLocationCount ? env : kAutumn);
  const SceneryMix& mix = kit.scenery[location];
  const float density = SceneryDensityForTier(scene.engine().store().GetInt(keys::kLowerDvc));
  const std::vector<RoadsidePiece> plan = PlanRoadside(t, mix, density, ScenerySeed(t));
  const float edge = t.width * 0.5f;
  const GroundHeight ground = [&](glm::vec2 p) { return LandHeight(p, t.line->DistanceTo(p) - edge); };
  std::map<std::pair<int, int>, MeshBatch> cells;
  for (const RoadsidePiece& piece : plan) {
    const glm::vec3& p = piece.pose.position;
    MeshBatch& cell = cells[{int(std::floor(p.x / kPropCell)), int(std::floor(p.z / kPropCell))}];
    AddRoadsidePiece(cell, piece, kit, mix.litWindows);
    AddGroundShade(cell, piece, kit.groundShade, kit.shadowPerMetre[location], ground);
  }
  int k = 0;
  // The pieces lay their own shade on the land, so none of them is drawn into the shadow map.
  for (auto& [cell, batch] : cells)
    for (engine::GameObject* part : batch.Emit(scene, &group.transform(), "Roadside" + std::to_string(k++)))
      part->GetComponent<engine::MeshRenderer>()->castShadows = false;
  BuildTerrain(scene, group.transform(), t);
  if (kit.wetRoad[location]) BuildWetReflections(scene, group.transform(), plan, kit);
  return group;
}

}  // namespace mt::content
