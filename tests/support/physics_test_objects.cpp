/*
 * Counts and searches the hooks a ContactLog has stored, in arrival order, and builds the boxes
 * and ground that tests let collide.
 */
#include "tests/support/physics_test_objects.h"

#include <algorithm>

#include "tests/support/vehicle_test_track.h"

namespace mt::test {

int ContactLog::Count(const std::string& hook) const {
  return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.hook == hook; }));
}

std::string ContactLog::Story(const engine::Collider* other) const {
  std::string story;
  for (const Entry& e : entries) {
    if (e.other != other || e.hook.ends_with("stay")) continue;
    if (!story.empty()) story += ' ';
    // Keeps what follows the space, so "trigger enter" and "collision enter" both become "enter".
    story += e.hook.substr(e.hook.find(' ') + 1);
  }
  return story;
}

// Null when the hook was never logged; the pointer goes into entries, so it may dangle once
// another hook is logged.
const ContactLog::Entry* ContactLog::First(const std::string& hook) const {
  for (const Entry& e : entries)
    if (e.hook == hook) return &e;
  return nullptr;
}

engine::Collider& AddBox(engine::Scene& scene, const std::string& name, const glm::vec3& position, const glm::vec3& size,
                         float mass, int layer, bool trigger) {
  engine::GameObject& object = scene.CreateObject(name);
  object.setLayer(layer);
  object.transform().setPosition(position);
  if (mass > 0.0f) object.AddComponent<engine::Rigidbody>().setMass(mass);
  auto& box = object.AddComponent<engine::Collider>();
  box.size = size;
  box.isTrigger = trigger;
  return box;
}

engine::Collider& AddFlatGround(engine::Scene& scene, float size, int layer) {
  engine::GameObject& ground = scene.CreateObject("Ground");
  ground.setLayer(layer);
  auto& mesh = ground.AddComponent<engine::Collider>();
  mesh.shape = engine::ColliderShape::Mesh;
  // Cells are 20 m, so the default 400 m side gives 20 by 20 cells, or 800 triangles. Pass a
  // multiple of 20, as the cell count is rounded.
  mesh.mesh = GridMesh(size, 20.0f);
  return mesh;
}

engine::PhysicsWorld& Physics(engine::Scene& scene) { return scene.System<engine::PhysicsWorld>(); }

}  // namespace mt::test
