#pragma once
// The base of every behaviour on a scene object.
//
// Hooks have empty defaults and are public so GameObject::AddComponent can see at compile time
// which ones a class overrides: only those are ticked (see Hooks). Game code names its routines
// with DefineRoutine so timers can call them by name, and runs step sequences with
// StartSequence. Both stop when the component's object is destroyed.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace engine {

class GameObject;
class Scene;
class Engine;
class Transform;
class Time;
class SaveStore;
class Collider;
struct Collision;

/// Which hooks a component class overrides; computed by GameObject::AddComponent.
enum Hook : std::uint32_t {
  kHookUpdate = 1u << 0,
  kHookLateUpdate = 1u << 1,
  kHookFixedUpdate = 1u << 2,
  kHookTriggerEnter = 1u << 3,
  kHookTriggerStay = 1u << 4,
  kHookTriggerExit = 1u << 5,
  kHookCollisionEnter = 1u << 6,
  kHookCollisionStay = 1u << 7,
  kHookCollisionExit = 1u << 8,
};

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  /// The object it is on.
  GameObject& gameObject() const { return *owner_; }
  /// Its object's transform.
  Transform& transform() const;
  /// Its object's scene.
  Scene& scene() const;
  /// The engine running that scene.
  Engine& engine() const;
  /// The engine's clocks.
  const Time& time() const;
  /// The saved-state store.
  SaveStore& store() const;

  /// The component's own switch (a disabled component gets no hooks but its timers still run).
  bool enabled() const { return enabled_; }
  /// Switches it; OnEnable / OnDisable run at once (at the bracket's end while a scene is built).
  void setEnabled(bool on);
  /// Enabled, on an object that is active in the hierarchy, and not being destroyed.
  bool isActiveAndEnabled() const;

  // Lifecycle hooks, called by the engine. Awake once when the object is first live; OnEnable
  // each time it becomes active and enabled; Start once before its first frame; OnDestroy last.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Ticked hooks: per frame, after all per-frame hooks, and once per physics step.
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  // Contacts, dispatched after each physics step.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

  // Routines by name, for timers and for buttons wired in scene files.
  /// Calls the routine `name` after `delaySeconds` of game time; an unknown name does nothing.
  void Invoke(std::string_view name, float delaySeconds);
  /// Calls it after `delaySeconds`, then every `repeatSeconds`, until cancelled.
  void InvokeRepeating(std::string_view name, float delaySeconds, float repeatSeconds);
  /// Cancels the pending calls of the routine `name`.
  void CancelInvoke(std::string_view name);
  /// Cancels every pending call of this component.
  void CancelInvoke();
  /// Whether a call of `name` is pending.
  bool IsInvoking(std::string_view name) const;
  /// Runs a routine now; false when this component defines no routine of that name.
  bool CallRoutine(std::string_view name);
  /// Whether this component defines the routine `name`.
  bool HasRoutine(std::string_view name) const;

  /// Starts a step sequence; it runs at once up to its first wait.
  void StartSequence(Sequence sequence);
  /// Ends every step sequence of this component.
  void StopAllSequences();

  /// Which ticked and contact hooks its class overrides (see Hook).
  std::uint32_t hooks() const { return hooks_; }
  /// Its place in the scene's creation order: its object's, then the order it was added in.
  std::uint64_t creationOrder() const { return order_; }

 protected:
  /// Makes `name` callable by timers and buttons.
  void DefineRoutine(std::string name, std::function<void()> routine);
  template <class Self>
  void DefineRoutine(std::string name, void (Self::*routine)()) {
    DefineRoutine(std::move(name), [this, routine] { (static_cast<Self*>(this)->*routine)(); });
  }

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* owner_ = nullptr;
  std::uint32_t hooks_ = 0;
  std::uint64_t order_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroying_ = false;
  std::vector<std::pair<std::string, std::function<void()>>> routines_;
};

/// Computes the hooks a component class overrides, from the types of its member pointers: an
/// inherited hook has the type of Component's own.
template <class T>
constexpr std::uint32_t HooksOf() {
  std::uint32_t m = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= kHookLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m |= kHookFixedUpdate;
  using TriggerHook = void (Component::*)(Collider&);
  using CollisionHook = void (Component::*)(const Collision&);
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerHook>) m |= kHookTriggerEnter;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), TriggerHook>) m |= kHookTriggerStay;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerExit), TriggerHook>) m |= kHookTriggerExit;
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), CollisionHook>) m |= kHookCollisionEnter;
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionStay), CollisionHook>) m |= kHookCollisionStay;
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionExit), CollisionHook>) m |= kHookCollisionExit;
  return m;
}

}  // namespace engine
