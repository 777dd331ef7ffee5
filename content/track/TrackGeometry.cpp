#include "content/track/TrackGeometry.h"

#include <cmath>
#include <map>

#include "content/common/Layers.h"
#include "content/common/MeshBatch.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/scene/MaterialMirror.h"
#include "platform/scene/Renderers.h"
#include "content/locations/SceneryShapes.h"
#include "content/track/RoadsidePlan.h"
#include "content/track/TerrainRelief.h"
#include "platform/core/Engine.h"
#include "platform/store/SaveStore.h"
#include "startup/QualityCheck.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"

namespace mt::content {
namespace {

constexpr int kRoadChunkSamples = 50;  // 100 m of road per chunk: small boxes for the wheel rays
constexpr float kPropCell = 160.0f;    // roadside props are batched (and culled) per square of this size
constexpr float kRoadMetresPerTexture = 12.0f;
constexpr float kTerrainCell = 30.0f;  // metres between the land's grid points

engine::GameObject& StaticSolid(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                                const std::string& tag, int layer) {
  engine::GameObject& obj = scene.CreateObject(name, &parent);
  obj.setTag(tag);
  obj.setLayer(layer);
  return obj;
}

std::shared_ptr<engine::Mesh> RoadChunk(const Centerline& line, int first, int last, float halfWidth) {
  auto m = std::make_shared<engine::Mesh>();
  for (int i = first; i <= last; ++i) {
    const TrackFrame f = line.At(line.step() * float(i));  // wraps onto the first sample on a loop
    const glm::vec3 up(0, kRoadTop, 0);
    const float v = line.step() * float(i) / kRoadMetresPerTexture;
    m->positions.push_back(f.position - f.right * halfWidth + up);
    m->positions.push_back(f.position + f.right * halfWidth + up);
    m->normals.insert(m->normals.end(), {{0, 1, 0}, {0, 1, 0}});
    m->uvs.insert(m->uvs.end(), {{0.0f, v}, {1.0f, v}});
  }
  for (std::uint32_t i = 0; i + 1 < std::uint32_t(last - first + 1); ++i) {
    const std::uint32_t l0 = 2 * i, r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
    m->indices.insert(m->indices.end(), {l0, l1, r0, r0, l1, r1});  // facing up
  }
  return m;
}

void BuildRoad(engine::Scene& scene, engine::Transform& root, const TrackLayout& t, const SceneryKit& kit,
               TrackGeometry& out) {
  const Centerline& line = *t.line;
  const int n = int(line.samples().size());
  const int end = line.closed() ? n : n - 1;  // a loop's last chunk joins its first sample again
  for (int first = 0, k = 0; first < end; first += kRoadChunkSamples, ++k) {
    const int last = std::min(first + kRoadChunkSamples, end);
    engine::GameObject& chunk = StaticSolid(scene, root, "Road" + std::to_string(k), "Ground", layers::kGround);
    auto mesh = RoadChunk(line, first, last, t.width * 0.5f);
    mesh->name = chunk.name();
    auto& renderer = chunk.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.setMaterial(kit.road);
    renderer.castShadows = false;
    auto& collider = chunk.AddComponent<engine::Collider>();
    collider.shape = engine::ColliderShape::Mesh;
    collider.mesh = mesh;
    out.roads.push_back(&chunk);
  }
}

/// One fence polyline: rails and posts batched per stretch, a box collider per section.
void BuildFence(engine::Scene& scene, engine::Transform& parent, const std::vector<glm::vec3>& posts,
                const std::shared_ptr<engine::Material>& material, const std::string& name) {
  MeshBatch batch;
  int inBatch = 0, part = 0;
  for (std::size_t i = 0; i + 1 < posts.size(); ++i) {
    const glm::vec3 a = posts[i], b = posts[i + 1];
    const glm::vec3 d = b - a;
    const float length = glm::length(d);
    if (length < 0.01f) continue;
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    const glm::vec3 mid = 0.5f * (a + b);
    for (float h : {0.55f, 1.1f}) batch.Add(material, UnitBox(), Place(mid + glm::vec3(0, h, 0), yaw, {0.12f, 0.22f, length}));
    batch.Add(material, UnitBox(), Place(a + glm::vec3(0, 0.7f, 0), yaw, {0.22f, 1.4f, 0.22f}));

    engine::GameObject& section = StaticSolid(scene, parent, "Fence", "Fence", layers::kScenery);
    section.transform().setLocalPosition(mid + glm::vec3(0, 0.75f, 0));
    section.transform().setLocalEulerAngles({0, yaw, 0});
    auto& box = section.AddComponent<engine::Collider>();
    box.size = {0.4f, 1.5f, length};

    if (++inBatch == 20) {
      batch.Emit(scene, &parent, name + std::to_string(part++));
      inBatch = 0;
    }
  }
  if (!batch.empty()) batch.Emit(scene, &parent, name + std::to_string(part));
}

void BuildFences(engine::Scene& scene, engine::Transform& root, const TrackLayout& t, const SceneryKit& kit) {
  engine::GameObject& group = scene.CreateObject("Fences", &root);
  for (std::size_t i = 0; i < t.fences.size(); ++i) {
    // Two-post polylines are the barriers across the ends of an open route.
    const bool barrier = t.fences[i].size() == 2;
    BuildFence(scene, group.transform(), t.fences[i], barrier ? kit.barrier : kit.fence,
               (barrier ? "Barrier" : "FenceRun") + std::to_string(i) + "_");
  }
}

void BuildRamps(engine::Scene& scene, engine::Transform& root, const TrackLayout& t, const SceneryKit& kit,
                TrackGeometry& out) {
  const auto mesh = engine::Mesh::Ramp({t.width, TrackLayout::kRampHeight, TrackLayout::kRampLength});
  for (std::size_t i = 0; i < t.ramps.size(); ++i) {
    engine::GameObject& ramp = StaticSolid(scene, root, "JumpRamp" + std::to_string(i), "Ground", layers::kGround);
    ramp.transform().setLocalPosition(t.ramps[i].pose.position + glm::vec3(0, kRoadTop, 0));
    ramp.transform().setLocalEulerAngles({0, t.ramps[i].pose.yaw, 0});
    auto& renderer = ramp.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.setMaterial(kit.ramp);
    auto& collider = ramp.AddComponent<engine::Collider>();
    collider.shape = engine::ColliderShape::Mesh;
    collider.mesh = mesh;
    out.ramps.push_back(&ramp);
  }
}

glm::vec4 Shade(float shade) { return {shade, shade, shade, 1.0f}; }

glm::vec3 Ahead(float yawDegrees) { return {std::sin(glm::radians(yawDegrees)), 0.0f, std::cos(glm::radians(yawDegrees))}; }

void AddTree(MeshBatch& batch, const RoadsidePiece& p, const SceneryKit& kit) {
  const float s = p.scale, yaw = p.pose.yaw;
  const glm::vec3 at = p.pose.position;
  const auto& crown = kit.trees[std::size_t(p.kind) % kit.trees.size()];
  const glm::vec4 tint = Shade(p.shade);
  switch (p.kind) {
    case RoadsideKind::Fir:  // three stacked cones on a short trunk
      batch.Add(kit.bark, UnitTrunk(), Place(at + glm::vec3(0, 1.0f * s, 0), yaw, glm::vec3(0.45f, 2.0f, 0.45f) * s));
      batch.Add(crown, UnitFirCone(), Place(at + glm::vec3(0, 3.6f * s, 0), yaw, glm::vec3(4.4f, 4.2f, 4.4f) * s), tint);
      batch.Add(crown, UnitFirCone(), Place(at + glm::vec3(0, 6.0f * s, 0), yaw + 20.0f, glm::vec3(3.4f, 3.6f, 3.4f) * s), tint);
      batch.Add(crown, UnitFirCone(), Place(at + glm::vec3(0, 8.1f * s, 0), yaw + 40.0f, glm::vec3(2.2f, 2.8f, 2.2f) * s), tint);
      break;
    case RoadsideKind::BroadTree: {  // a crown on a tall trunk; the big ones lumpier
      batch.Add(kit.bark, UnitTrunk(), Place(at + glm::vec3(0, 1.8f * s, 0), yaw, glm::vec3(0.55f, 3.6f, 0.55f) * s));
      batch.Add(crown, UnitCrown(), Place(at + glm::vec3(0, 5.0f * s, 0), yaw, glm::vec3(4.8f, 3.9f, 4.3f) * s), tint);
      if (s < 1.1f) break;
      const glm::vec3 lump = Ahead(yaw) * (1.3f * s) + glm::vec3(0, 6.1f * s, 0);
      batch.Add(crown, UnitCrown(), Place(at + lump, yaw, glm::vec3(2.8f, 2.4f, 2.8f) * s), tint * 1.06f);
      break;
    }
    default:  // a bush sitting on the ground
      batch.Add(crown, UnitCrown(), Place(at + glm::vec3(0, 0.9f * s, 0), yaw, glm::vec3(3.0f, 2.0f, 2.6f) * s), tint);
      break;
  }
}

void AddHouse(MeshBatch& batch, const RoadsidePiece& p, const SceneryKit& kit) {
  const float s = p.scale, yaw = p.pose.yaw;
  const glm::vec3 at = p.pose.position;
  const glm::quat turn = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0));
  const glm::vec3 size = glm::vec3(9.0f, 5.5f, 7.0f) * s;
  // Painted walls in a few pale colours, a pyramid roof, a door and windows front and back.
  const glm::vec4 paint = glm::mix(glm::vec4(1.0f), glm::vec4(p.shade, 0.95f, 2.0f - p.shade, 1.0f), 0.5f);
  batch.Add(kit.wall, UnitBox(), Place(at + glm::vec3(0, size.y * 0.5f, 0), turn, size), paint);
  batch.Add(kit.roof, UnitPyramid(), Place(at + glm::vec3(0, size.y + 1.6f * s, 0), turn, glm::vec3(10.4f, 3.2f, 8.4f) * s));
  for (float face : {-1.0f, 1.0f}) {
    const glm::vec3 front = turn * glm::vec3(0, 0, face * (size.z * 0.5f + 0.03f));
    const glm::vec3 along = turn * glm::vec3(1, 0, 0);
    for (float x : {-0.3f, 0.3f})
      batch.Add(kit.glass, UnitBox(), Place(at + front + along * (x * size.x) + glm::vec3(0, size.y * 0.58f, 0), turn,
                                            glm::vec3(1.5f, 1.3f, 0.08f) * s));
    if (face > 0.0f)
      batch.Add(kit.metal, UnitBox(), Place(at + front + glm::vec3(0, 1.1f * s, 0), turn, glm::vec3(1.2f, 2.2f, 0.08f) * s));
  }
}

void AddLamp(MeshBatch& batch, const RoadsidePiece& p, const SceneryKit& kit) {
  const glm::vec3 at = p.pose.position, over = Ahead(p.pose.yaw);
  batch.Add(kit.metal, UnitCylinder(), Place(at + glm::vec3(0, 4.0f, 0), p.pose.yaw, {0.25f, 8.0f, 0.25f}));
  batch.Add(kit.metal, UnitBox(), Place(at + glm::vec3(0, 7.9f, 0) + over * 1.2f, p.pose.yaw, {0.3f, 0.25f, 2.6f}));
  // The lamp head glows: lit at night, bright by day.
  batch.Add(kit.lamp, UnitBox(), Place(at + glm::vec3(0, 7.7f, 0) + over * 2.3f, p.pose.yaw, {0.5f, 0.18f, 0.9f}));
}

/// A stand of three tiers along its X axis facing +Z, full of people in bright shirts.
void AddStand(MeshBatch& batch, const RoadsidePiece& p, const SceneryKit& kit) {
  static const glm::vec4 kShirts[] = {{0.9f, 0.2f, 0.15f, 1}, {0.2f, 0.45f, 0.9f, 1}, {0.95f, 0.8f, 0.2f, 1},
                                      {0.2f, 0.7f, 0.3f, 1},  {0.95f, 0.95f, 0.95f, 1}, {0.8f, 0.4f, 0.8f, 1}};
  const glm::quat turn = glm::angleAxis(glm::radians(p.pose.yaw), glm::vec3(0, 1, 0));
  const float length = p.scale;
  auto local = [&](float x, float y, float z) { return p.pose.position + turn * glm::vec3(x, y, z); };
  std::uint32_t person = std::uint32_t(std::abs(p.pose.position.x * 13.0f + p.pose.position.z * 7.0f));
  for (int tier = 0; tier < 3; ++tier) {
    const float z = -1.6f * float(tier), top = 0.8f + 0.8f * float(tier);
    batch.Add(kit.wall, UnitBox(), Place(local(0, top * 0.5f, z), turn, {length, top, 1.6f}));
    for (float x = -length * 0.5f + 0.6f; x < length * 0.5f - 0.4f; x += 1.0f) {
      person = person * 1664525u + 1013904223u;
      if ((person >> 24) % 5 == 0) continue;  // an empty seat
      const glm::vec4 shirt = kShirts[(person >> 16) % 6];
      batch.Add(kit.crowd, UnitBox(), Place(local(x, top + 0.45f, z - 0.2f), turn, {0.5f, 0.9f, 0.4f}), shirt);
      batch.Add(kit.crowd, UnitBox(), Place(local(x, top + 1.08f, z - 0.2f), turn, glm::vec3(0.32f)),
                glm::vec4(0.85f, 0.66f, 0.5f, 1));
    }
  }
  batch.Add(kit.metal, UnitBox(), Place(local(0, 2.6f, -4.3f), turn, {length, 5.2f, 0.2f}));
  batch.Add(kit.roof, UnitBox(), Place(local(0, 5.3f, -2.2f), turn, {length + 0.6f, 0.2f, 4.8f}));
}

void AddFlag(MeshBatch& batch, const RoadsidePiece& p, const SceneryKit& kit) {
  const glm::vec3 at = p.pose.position;
  batch.Add(kit.metal, UnitCylinder(), Place(at + glm::vec3(0, 3.0f, 0), p.pose.yaw, {0.12f, 6.0f, 0.12f}));
  batch.Add(kit.checker, UnitBox(), Place(at + glm::vec3(0, 5.4f, 0) + Ahead(p.pose.yaw) * 0.85f, p.pose.yaw,
                                          {0.05f, 1.0f, 1.6f}));
}

void AddPiece(MeshBatch& batch, const RoadsidePiece& p, const SceneryKit& kit) {
  switch (p.kind) {
    case RoadsideKind::Fir:
    case RoadsideKind::BroadTree:
    case RoadsideKind::Bush: AddTree(batch, p, kit); break;
    case RoadsideKind::Grass:
      batch.Add(kit.trees.back(), UnitTuft(), Place(p.pose.position, p.pose.yaw, glm::vec3(1.3f, 0.9f, 1.3f) * p.scale),
                Shade(p.shade));
      break;
    case RoadsideKind::Rock:
      batch.Add(kit.rock, UnitRock(), Place(p.pose.position + glm::vec3(0, 0.5f * p.scale, 0), p.pose.yaw,
                                            glm::vec3(3.2f, 2.0f, 2.6f) * p.scale), Shade(p.shade));
      break;
    case RoadsideKind::House: AddHouse(batch, p, kit); break;
    case RoadsideKind::Lamp: AddLamp(batch, p, kit); break;
    case RoadsideKind::Stand: AddStand(batch, p, kit); break;
    case RoadsideKind::Flag: AddFlag(batch, p, kit); break;
  }
}

/// The swells of land beyond the verges, wearing whatever ground the location puts on the floor.
void BuildTerrain(engine::Scene& scene, engine::Transform& parent, const TrackLayout& t) {
  engine::GameObject& land = scene.CreateObject("Terrain", &parent);
  auto& renderer = land.AddComponent<engine::MeshRenderer>();
  renderer.mesh = ReliefMesh(t, kTerrainCell);
  renderer.castShadows = false;
  auto& mirror = land.AddComponent<engine::MaterialMirror>();
  engine::GameObject* floor = scene.Find("Ground_Road");
  mirror.source = floor ? floor->GetComponent<engine::MeshRenderer>() : nullptr;
  mirror.Follow();
}

/// Seeds the scenery from the road's own shape, so each track keeps its scenery.
std::uint32_t ScenerySeed(const TrackLayout& t) {
  const glm::vec2 first = t.line->samples().front();
  return std::uint32_t(t.line->length() * 100.0f) ^ (std::uint32_t(std::abs(first.x * 10.0f)) << 12) ^ 0x51ed27u;
}

void BuildRoadside(engine::Scene& scene, engine::Transform& root, const TrackLayout& t, const SceneryKit& kit) {
  engine::GameObject& group = scene.CreateObject("Roadside", &root);
  // The roadside only dresses the road (no collider): the first thing a low-end device goes
  // without, and nothing a headless run draws.
  group.AddComponent<QualityCheck>();
  if (scene.engine().headless()) return;
  const int env = RunWide().env;
  const SceneryMix& mix = kit.scenery[std::size_t(env >= 0 && env < kLocationCount ? env : kAutumn)];
  const float density = SceneryDensityForTier(scene.engine().store().GetInt(keys::kLowerDvc));
  std::map<std::pair<int, int>, MeshBatch> cells;
  for (const RoadsidePiece& piece : PlanRoadside(t, mix, density, ScenerySeed(t))) {
    const glm::vec3& p = piece.pose.position;
    AddPiece(cells[{int(std::floor(p.x / kPropCell)), int(std::floor(p.z / kPropCell))}], piece, kit);
  }
  int k = 0;
  for (auto& [cell, batch] : cells) batch.Emit(scene, &group.transform(), "Roadside" + std::to_string(k++));
  BuildTerrain(scene, group.transform(), t);
}

}  // namespace

TrackGeometry BuildTrackGeometry(engine::Scene& scene, engine::Transform& root, const TrackLayout& layout,
                                 const SceneryKit& kit) {
  TrackGeometry out;
  BuildRoad(scene, root, layout, kit, out);
  BuildFences(scene, root, layout, kit);
  BuildRamps(scene, root, layout, kit, out);
  BuildRoadside(scene, root, layout, kit);
  return out;
}

}  // namespace mt::content
