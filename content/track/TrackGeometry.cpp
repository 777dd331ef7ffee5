#include "content/track/TrackGeometry.h"

#include <cmath>
#include <map>

#include "content/common/Layers.h"
#include "content/common/MeshBatch.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Renderers.h"
#include "startup/QualityCheck.h"

namespace mt::content {
namespace {

constexpr int kRoadChunkSamples = 50;  // 100 m of road per chunk: small boxes for the wheel rays
constexpr float kPropCell = 250.0f;    // roadside props are batched per square of this size
constexpr float kRoadMetresPerTexture = 12.0f;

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

void AddTree(MeshBatch& batch, const TrackProp& p, const SceneryKit& kit) {
  const float s = p.scale;
  const glm::vec3 at = p.pose.position;
  batch.Add(kit.bark, UnitCylinder(), Place(at + glm::vec3(0, 1.5f * s, 0), p.pose.yaw, {0.5f * s, 3.0f * s, 0.5f * s}));
  const auto& crown = kit.trees[std::size_t(p.kind) % kit.trees.size()];
  if (p.kind == 0) {  // a fir: two stacked cones
    batch.Add(crown, UnitCone(), Place(at + glm::vec3(0, 4.5f * s, 0), p.pose.yaw, glm::vec3(4.2f, 4.5f, 4.2f) * s));
    batch.Add(crown, UnitCone(), Place(at + glm::vec3(0, 7.0f * s, 0), p.pose.yaw, glm::vec3(3.0f, 3.5f, 3.0f) * s));
  } else {  // a broad tree or a bush: a lumpy ball
    const float h = p.kind == 1 ? 5.0f : 3.2f;
    batch.Add(crown, UnitSphere(), Place(at + glm::vec3(0, h * s, 0), p.pose.yaw, glm::vec3(4.5f, 3.8f, 4.0f) * s));
  }
}

void AddProp(MeshBatch& batch, const TrackProp& p, const SceneryKit& kit) {
  const glm::vec3 at = p.pose.position;
  const float s = p.scale, yaw = p.pose.yaw;
  switch (p.kind) {
    case 0: {  // lamp post leaning over the road
      batch.Add(kit.metal, UnitCylinder(), Place(at + glm::vec3(0, 4.0f, 0), yaw, {0.25f, 8.0f, 0.25f}));
      const glm::vec3 arm = at + glm::vec3(0, 7.9f, 0) + glm::vec3(std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))) * 1.2f;
      batch.Add(kit.metal, UnitBox(), Place(arm, yaw, {0.3f, 0.25f, 2.6f}));
      break;
    }
    case 1: {  // a house
      batch.Add(kit.wall, UnitBox(), Place(at + glm::vec3(0, 3.0f * s, 0), yaw, glm::vec3(9.0f, 6.0f, 7.0f) * s));
      batch.Add(kit.roof, UnitCone(), Place(at + glm::vec3(0, 7.5f * s, 0), yaw + 45.0f, glm::vec3(13.0f, 3.0f, 11.0f) * s));
      break;
    }
    default:  // a boulder
      batch.Add(kit.rock, UnitSphere(), Place(at + glm::vec3(0, 1.0f * s, 0), yaw, glm::vec3(5.0f, 3.0f, 4.0f) * s));
      break;
  }
}

void BuildRoadside(engine::Scene& scene, engine::Transform& root, const TrackLayout& t, const SceneryKit& kit) {
  engine::GameObject& group = scene.CreateObject("Roadside", &root);
  // Trees and boulders only dress the road (no collider): the first thing a low-end device
  // goes without.
  group.AddComponent<QualityCheck>();
  std::map<std::pair<int, int>, MeshBatch> cells;
  auto cellOf = [](const glm::vec3& p) {
    return std::make_pair(int(std::floor(p.x / kPropCell)), int(std::floor(p.z / kPropCell)));
  };
  for (const TrackProp& tree : t.trees) AddTree(cells[cellOf(tree.pose.position)], tree, kit);
  for (const TrackProp& prop : t.props) AddProp(cells[cellOf(prop.pose.position)], prop, kit);
  int k = 0;
  for (auto& [cell, batch] : cells) batch.Emit(scene, &group.transform(), "Roadside" + std::to_string(k++));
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
