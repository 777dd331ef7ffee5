#pragma once
// Small physics scene pieces for the physics and vehicle tests: boxes, flat ground, and a
// component that writes down every contact hook it hears.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"

namespace mt::test {

/// Writes down the contact hooks of its object, in order.
class ContactLog : public engine::Component {
 public:
  struct Entry {
    std::string hook;                     // "trigger enter", "collision stay", ...
    const engine::Collider* other = nullptr;
    engine::Collision collision;          // collision hooks only
  };
  std::vector<Entry> entries;

  int Count(const std::string& hook) const;
  /// The hooks heard about `other`, without the stays: "enter exit enter ...".
  std::string Story(const engine::Collider* other) const;
  const Entry* First(const std::string& hook) const;

  void OnTriggerEnter(engine::Collider& other) override { entries.push_back({"trigger enter", &other, {}}); }
  void OnTriggerStay(engine::Collider& other) override { entries.push_back({"trigger stay", &other, {}}); }
  void OnTriggerExit(engine::Collider& other) override { entries.push_back({"trigger exit", &other, {}}); }
  void OnCollisionEnter(const engine::Collision& c) override { entries.push_back({"collision enter", c.collider, c}); }
  void OnCollisionStay(const engine::Collision& c) override { entries.push_back({"collision stay", c.collider, c}); }
  void OnCollisionExit(const engine::Collision& c) override { entries.push_back({"collision exit", c.collider, c}); }
};

/// A box collider on a new object; with `mass` > 0 it gets a dynamic Rigidbody too.
engine::Collider& AddBox(engine::Scene& scene, const std::string& name, const glm::vec3& position, const glm::vec3& size,
                         float mass = 0.0f, int layer = 0, bool trigger = false);
/// Flat ground at height 0: a triangle mesh of `size` metres square.
engine::Collider& AddFlatGround(engine::Scene& scene, float size = 400.0f, int layer = 0);
/// The scene's physics world.
engine::PhysicsWorld& Physics(engine::Scene& scene);

}  // namespace mt::test
