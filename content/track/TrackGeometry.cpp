/*
 * Turns a TrackLayout into the solid and visible body of the track, all of it under one root
 * transform. The road is cut into chunks along the centre line, and each ramp is placed from its
 * mark; in both, the mesh that is drawn is also the mesh that trucks collide with. Fences work
 * differently: their rails and posts are batched for drawing, while plain boxes do the colliding.
 * Road chunks and ramps are returned in TrackGeometry in building order, but fences and roadside
 * can be reached only through the scene.
 */
#include "content/track/TrackGeometry.h"

#include <cmath>

#include "content/common/Layers.h"
#include "content/common/MeshBatch.h"
#include "content/track/RoadsideGeometry.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Renderers.h"

namespace mt::content {
namespace {

constexpr int kRoadChunkSamples = 50;  // 100 m of road per chunk: small boxes for the wheel rays
constexpr float kRoadMetresPerTexture = 12.0f;

// Sets only the name, tag and layer. The object has no collider yet, so each caller must add one
// and set the transform where it needs one.
engine::GameObject& StaticSolid(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                                const std::string& tag, int layer) {
  engine::GameObject& obj = scene.CreateObject(name, &parent);
  obj.setTag(tag);
  obj.setLayer(layer);
  return obj;
}

// Lays one row of two vertices per sample, with first and last both included. A full chunk of 50
// steps therefore has 51 rows, 102 vertices and 50 quads.
std::shared_ptr<engine::Mesh> RoadChunk(const Centerline& line, int first, int last, float halfWidth) {
  auto m = std::make_shared<engine::Mesh>();
  for (int i = first; i <= last; ++i) {
    const TrackFrame f = line.At(line.step() * float(i));  // wraps onto the first sample on a loop
    const glm::vec3 up(0, kRoadTop, 0);
    // Measured from the start of the line, not of the chunk, so the texture runs on across chunk
    // borders. At a 2 m step, sample 50 gets v = 100 / 12 = 8.33 in both chunks that share it.
    const float v = line.step() * float(i) / kRoadMetresPerTexture;
    // Left before right: the index loop below relies on even vertices being left and odd ones
    // right.
    m->positions.push_back(f.position - f.right * halfWidth + up);
    m->positions.push_back(f.position + f.right * halfWidth + up);
    m->normals.insert(m->normals.end(), {{0, 1, 0}, {0, 1, 0}});
    m->uvs.insert(m->uvs.end(), {{0.0f, v}, {1.0f, v}});
  }
  // Joins each row to the next, so it stops one row early. The first quad is the triangles 0, 2, 1
  // and 1, 2, 3.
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
    // A chunk ends on the sample where the next one begins, which leaves no gap. A loop of 120
    // samples gives 0 to 50, 50 to 100 and 100 to 120, where 120 wraps to sample 0.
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
    // Coinciding posts give no direction for the yaw and a box of no length.
    if (length < 0.01f) continue;
    // Yaw 0 faces +z, hence x before z: a section running along +x gets 90 degrees.
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    const glm::vec3 mid = 0.5f * (a + b);
    for (float h : {0.55f, 1.1f}) batch.Add(material, UnitBox(), Place(mid + glm::vec3(0, h, 0), yaw, {0.12f, 0.22f, length}));
    // Only the section's first post is set, so a point shared by two sections does not get two.
    batch.Add(material, UnitBox(), Place(a + glm::vec3(0, 0.7f, 0), yaw, {0.22f, 1.4f, 0.22f}));

    engine::GameObject& section = StaticSolid(scene, parent, "Fence", "Fence", layers::kScenery);
    // Half the box height, so the collider stands from the ground up to 1.5 m.
    section.transform().setLocalPosition(mid + glm::vec3(0, 0.75f, 0));
    section.transform().setLocalEulerAngles({0, yaw, 0});
    auto& box = section.AddComponent<engine::Collider>();
    box.size = {0.4f, 1.5f, length};

    // Counts built sections, not skipped ones. With 45 sections, parts 0 and 1 hold 20 each and
    // the last 5 go out after the loop as part 2.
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
    // The polyline's index keeps names apart: the second part of polyline 0 is "FenceRun0_1".
    BuildFence(scene, group.transform(), t.fences[i], barrier ? kit.barrier : kit.fence,
               (barrier ? "Barrier" : "FenceRun") + std::to_string(i) + "_");
  }
}

void BuildRamps(engine::Scene& scene, engine::Transform& root, const TrackLayout& t, const SceneryKit& kit,
                TrackGeometry& out) {
  // All ramps span the same road width, so they share one mesh for drawing and colliding.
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
