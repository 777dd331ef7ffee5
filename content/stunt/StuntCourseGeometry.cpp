/*
 * Turns a finished course layout into scene objects under one root. BuildStuntCourse runs five
 * builders in turn; they hand nothing to each other, and only BuildStartAndLine writes to the
 * level data. Solid pieces go through SolidBox or GroundMesh, which both start from Placed and add
 * a renderer and a collider of the same shape. Curved pieces begin as an (x, y) outline from
 * QuarterCircle, which Extruded stretches along z. The finish arch and the supports are gathered
 * in a MeshBatch and emitted together.
 */
#include "content/stunt/StuntCourseGeometry.h"

#include <cmath>
#include <string>

#include "content/common/Layers.h"
#include "content/common/MeshBatch.h"
#include "content/stunt/StuntRoadside.h"
#include "content/track/RoadsideGeometry.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Renderers.h"
#include "platform/vehicle/WaypointContainer.h"
#include "stunt/StuntLevelData.h"
#include "stunt/StuntPlayer.h"

namespace mt::content {
namespace {

using L = StuntCourseLayout;
// Eight flat strips per quarter circle give nine points, 11.25 degrees apart. The drawn mesh and
// the collider share them, so a change here also changes the surface the wheels roll on.
constexpr int kPipeWallSteps = 8;

engine::GameObject& Placed(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                           const glm::vec3& at, const std::string& tag, int layer) {
  engine::GameObject& obj = scene.CreateObject(name, &parent);
  obj.transform().setLocalPosition(at);
  obj.setTag(tag);
  obj.setLayer(layer);
  return obj;
}

/// A solid box with its look: a deck, a fence, a stunt object.
engine::GameObject& SolidBox(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                             const StuntBox& box, const std::string& tag, int layer,
                             const std::shared_ptr<engine::Material>& material) {
  engine::GameObject& obj = Placed(scene, parent, name, box.centre, tag, layer);
  auto& renderer = obj.AddComponent<engine::MeshRenderer>();
  renderer.mesh = engine::Mesh::Box(box.size);
  renderer.setMaterial(material);
  obj.AddComponent<engine::Collider>().size = box.size;
  return obj;
}

/// A solid of its own mesh, standing on the drivable layer.
void GroundMesh(engine::Scene& scene, engine::Transform& parent, const std::string& name, const glm::vec3& at,
                std::shared_ptr<engine::Mesh> mesh, const std::shared_ptr<engine::Material>& material) {
  engine::GameObject& obj = Placed(scene, parent, name, at, "Ground", layers::kGround);
  mesh->name = name;
  auto& renderer = obj.AddComponent<engine::MeshRenderer>();
  // The renderer takes its share of the mesh before the collider moves the pointer away below; in
  // the other order it would be left with a null mesh.
  renderer.mesh = mesh;
  renderer.setMaterial(material);
  auto& collider = obj.AddComponent<engine::Collider>();
  collider.shape = engine::ColliderShape::Mesh;
  collider.mesh = std::move(mesh);
}

/// A cross-section (x, y, in the order of increasing x) drawn out along z, facing up.
std::shared_ptr<engine::Mesh> Extruded(const std::vector<glm::vec2>& section, float length) {
  auto m = std::make_shared<engine::Mesh>();
  for (float z : {-0.5f * length, 0.5f * length})
    for (const glm::vec2& p : section) {
      m->positions.push_back({p.x, p.y, z});
      // The normal leans towards x = 0 in proportion to the distance from it, which only
      // approximates the true slope: at x = 7 it is (-0.7, 1, 0) before scaling to unit length.
      m->normals.push_back(glm::normalize(glm::vec3(-p.x * 0.1f, 1.0f, 0.0f)));
      m->uvs.push_back({p.x / 6.0f, z / 6.0f});
    }
  const auto n = std::uint32_t(section.size());
  for (std::uint32_t i = 0; i + 1 < n; ++i) {
    // The n points of the section are stored for the near end and then again for the far end, so
    // point i has its twin at n + i. With a pipe's 18 points the first strip joins 0, 1, 18 and
    // 19.
    const std::uint32_t a0 = i, b0 = i + 1, a1 = n + i, b1 = n + i + 1;
    // This winding faces up only while x grows along the section; points listed from right to left
    // would turn the faces down.
    m->indices.insert(m->indices.end(), {a0, a1, b0, b0, a1, b1});
  }
  return m;
}

/// A quarter circle from its foot at x `foot` curving up and out to `side` (-1 or 1), as (x, y)
/// points in the order of increasing x.
std::vector<glm::vec2> QuarterCircle(float foot, float radius, float side) {
  std::vector<glm::vec2> arc;
  for (int i = 0; i <= kPipeWallSteps; ++i) {
    // On the left the steps run backwards, from lip to foot, to keep x increasing as Extruded
    // needs.
    const int step = side > 0.0f ? i : kPipeWallSteps - i;
    // The angle is 0 at the foot, where the arc is level, and 90 degrees at the lip. Foot 4,
    // radius 3 and side 1 give (4, 0), about (6.12, 0.88) at step 4, and (7, 3) at the end.
    const float a = 0.5f * float(M_PI) * float(step) / kPipeWallSteps;
    arc.push_back({foot + side * radius * std::sin(a), radius * (1.0f - std::cos(a))});
  }
  return arc;
}

/// A half-pipe channel along +z: a flat floor and quarter-circle walls, facing up and in.
std::shared_ptr<engine::Mesh> PipeMesh(float floor, float radius, float length) {
  std::vector<glm::vec2> section = QuarterCircle(-0.5f * floor, radius, -1.0f);  // left lip to right lip
  const std::vector<glm::vec2> right = QuarterCircle(0.5f * floor, radius, 1.0f);
  // The left arc ends at its foot and the right one starts at its own, so the strip joining them
  // becomes the flat floor. Floor 8 and radius 3 put the lips at x = -7 and 7.
  section.insert(section.end(), right.begin(), right.end());
  return Extruded(section, length);
}

/// A wall ride's bank along +z from its foot at the origin, curving up to `side`.
std::shared_ptr<engine::Mesh> BankMesh(float radius, float side, float length) {
  return Extruded(QuarterCircle(0.0f, radius, side), length);
}


// The layout's bridges and takeoffs are not built here, since they repeat entries of decks and
// ramps and would give those pieces a second collider.
void BuildDecks(engine::Scene& scene, engine::Transform& root, const StuntCourseLayout& t, const SceneryKit& kit) {
  engine::GameObject& group = scene.CreateObject("Decks", &root);
  for (std::size_t i = 0; i < t.decks.size(); ++i)
    SolidBox(scene, group.transform(), "Deck" + std::to_string(i), t.decks[i], "Ground", layers::kGround, kit.road);
  for (std::size_t i = 0; i < t.ramps.size(); ++i) {
    const StuntBox& r = t.ramps[i];
    GroundMesh(scene, group.transform(), "StuntRamp" + std::to_string(i), r.centre, engine::Mesh::Ramp(r.size), kit.ramp);
  }
  for (std::size_t i = 0; i < t.pipes.size(); ++i) {
    const StuntBox& p = t.pipes[i];
    GroundMesh(scene, group.transform(), "HalfPipe" + std::to_string(i), p.centre, PipeMesh(p.size.x, p.size.y, p.size.z),
               kit.road);
  }
  for (std::size_t i = 0; i < t.banks.size(); ++i) {
    const StuntBox& b = t.banks[i];
    // The sign of the foot's x picks the side, so the bank always curves away from the middle. A
    // foot at x = -4.5 with radius 4.5 puts the lip at x = -9, a metre past the edge of a 16 m
    // deck.
    GroundMesh(scene, group.transform(), "WallRide" + std::to_string(i), b.centre,
               BankMesh(b.size.x, b.centre.x < 0.0f ? -1.0f : 1.0f, b.size.z), kit.road);
  }
}

void BuildFencesAndObjects(engine::Scene& scene, engine::Transform& root, const StuntCourseLayout& t,
                           const SceneryKit& kit) {
  engine::GameObject& fences = scene.CreateObject("CourseFences", &root);
  for (std::size_t i = 0; i < t.fences.size(); ++i)
    SolidBox(scene, fences.transform(), "StuntFence" + std::to_string(i), t.fences[i], stunt_tags::kCourseFence,
             layers::kScenery, kit.fence);
  engine::GameObject& objects = scene.CreateObject("StuntObjects", &root);
  for (std::size_t i = 0; i < t.objects.size(); ++i)
    SolidBox(scene, objects.transform(), "StuntObject" + std::to_string(i), t.objects[i], stunt_tags::kStuntObject,
             layers::kScenery, kit.mine);
  // The catch fence below: a net over the ground that puts a fallen truck back at the start.
  SolidBox(scene, root, "CatchFence", t.catchFence, stunt_tags::kCatchFence, layers::kScenery, kit.barrier);
}

void BuildFinish(engine::Scene& scene, engine::Transform& root, const StuntCourseLayout& t, const SceneryKit& kit) {
  engine::GameObject& line = Placed(scene, root, "StuntFinishLine", t.finish.centre, stunt_tags::kFinish,
                                    layers::kRaceTrigger);
  auto& box = line.AddComponent<engine::Collider>();
  box.size = t.finish.size;
  box.isTrigger = true;
  // The chequered strip and the arch stand beside the trigger, so they stay when it goes.
  MeshBatch batch;
  // The trigger's underside is the zero level for the strip and the arch, so moving or resizing
  // the trigger in the layout moves them too.
  const float base = t.finish.centre.y - 0.5f * t.finish.size.y;
  batch.Add(kit.checker, UnitBox(), Place({0, base + 0.03f, t.finish.centre.z}, 0.0f, {L::kDeckWidth, 0.05f, 2.0f}));
  for (float side : {-1.0f, 1.0f})
    batch.Add(kit.metal, UnitBox(), Place({side * 0.5f * L::kDeckWidth, base + 3.5f, t.finish.centre.z}, 0.0f, {0.5f, 7.0f, 0.5f}));
  // The beam spans base + 6.6 to base + 7.8 and so overlaps the tops of the 7 m posts. The extra
  // 0.5 m of width brings it flush with their outer faces, as they are centred on the deck edges.
  batch.Add(kit.gate, UnitBox(), Place({0, base + 7.2f, t.finish.centre.z}, 0.0f, {L::kDeckWidth + 0.5f, 1.2f, 0.3f}));
  batch.Emit(scene, &root, "FinishArch");
}

void BuildStartAndLine(engine::Scene& scene, engine::Transform& root, const StuntCourseLayout& t, StuntLevelData& level) {
  engine::GameObject& spawn = scene.CreateObject("playerspawnPoint", &root);
  spawn.transform().setLocalPosition(t.spawn);
  level.playerspawnPoint = &spawn;
  engine::GameObject& line = scene.CreateObject("PlayerRoute", &root);
  auto& route = line.AddComponent<engine::WaypointContainer>();
  // The course ends at a barrier, so the last waypoint must not lead back to the first.
  route.closedLoop = false;
  // The container is handed no list here: the waypoints are its child objects, created in driving
  // order.
  for (std::size_t i = 0; i < t.route.size(); ++i)
    scene.CreateObject("Waypoint" + std::to_string(i), &line.transform()).transform().setLocalPosition(t.route[i]);
  level.playerRoute = &route;
}

void BuildDressing(engine::Scene& scene, engine::Transform& root, const StuntCourseLayout& t, const SceneryKit& kit) {
  MeshBatch supports;
  for (const glm::vec3& foot : t.pillars)
    supports.Add(kit.wall, UnitCylinder(), Place(foot + glm::vec3(0, 0.5f * L::kDeckHeight, 0), 0.0f, {0.8f, L::kDeckHeight, 0.8f}));
  supports.Emit(scene, &root, "Supports");
  // The land beyond the catch fence wears the race tracks' roadside.
  BuildRoadside(scene, root, StuntRoadsideLayout(t), kit);
}

}  // namespace

// BuildRoadside looks up an object named Ground_Road for the terrain to copy its material from, so
// that floor should be in the scene before this runs.
void BuildStuntCourse(engine::Scene& scene, engine::Transform& root, const StuntCourseLayout& layout,
                      const SceneryKit& kit, StuntLevelData& level) {
  BuildDecks(scene, root, layout, kit);
  BuildFencesAndObjects(scene, root, layout, kit);
  BuildFinish(scene, root, layout, kit);
  BuildStartAndLine(scene, root, layout, level);
  BuildDressing(scene, root, layout, kit);
}

}  // namespace mt::content
