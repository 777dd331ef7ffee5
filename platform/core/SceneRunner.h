#pragma once
// The engine's hold on a scene: the phases of a frame and the contact hooks of a physics step.
//
// Only the Engine (which runs the phases in the order written down at Engine::RunFrame, in
// Engine.cpp) and the physics contact dispatch can make one, so no component can run a frame,
// a start pass or a safe point of its own, nor fake a contact.
#include <cstdint>

namespace engine {

class Scene;
class Engine;
class GameObject;
class Collider;
class ContactTracker;
struct Collision;

class SceneRunner {
 public:
  /// Start of every component switched on since the last pass; they join the ticking lists.
  void RunStarts();
  /// One physics step: the physics-step hooks, then the scene systems (the world step, contacts).
  void RunFixedStep(float dt);
  /// The per-frame hooks.
  void RunUpdate();
  /// Due timers and step sequences, on the game clock.
  void RunTimers();
  /// The late-frame hooks.
  void RunLateUpdate();
  /// The safe point: due delayed destroys, then OnDisable / OnDestroy and freeing of the doomed.
  void ApplyDestroys();

  /// A trigger hook (kHookTriggerEnter/Stay/Exit) to the enabled components of `object` that have it.
  void SendTrigger(GameObject& object, std::uint32_t hook, Collider& other);
  /// A collision hook (kHookCollisionEnter/Stay/Exit), the same way.
  void SendCollision(GameObject& object, std::uint32_t hook, const Collision& collision);

 private:
  friend class Engine;
  friend class ContactTracker;
  explicit SceneRunner(Scene& scene) : scene_(scene) {}

  Scene& scene_;
};

}  // namespace engine
