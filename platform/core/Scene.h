#pragma once
// One loaded scene: its objects with their type and tag indices, the ticking lists, the
// scheduler, the scene systems (the physics world, the registries of switched-on renderers) and
// the safe point where destroys are applied. The Engine owns the active Scene and drives it
// through a SceneRunner, in the frame order written down at Engine::RunFrame (Engine.cpp); game
// code cannot run a phase of its own.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ComponentIndex.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scheduler.h"
#include "platform/core/TagIndex.h"
#include "platform/scene/RenderSettings.h"

namespace engine {

class Engine;

/// A builder that makes a fresh, fully wired object (a truck, a missile, an effect) in a scene.
using ObjectTemplate = std::function<GameObject&(Scene&)>;

/// Something that lives beside the objects of a scene and is stepped with physics (the physics
/// world is one). Made on first use through Scene::System<T>().
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;

 private:
  // The scene calls these in its frame phases; a system overrides them privately too.
  friend class Scene;
  /// One fixed physics step, after the physics-step hooks of the components.
  virtual void FixedStep(float /*dt*/) {}
  /// The frame's safe point, before destroyed objects are freed.
  virtual void SafePoint() {}
};

/// What the game does with a scene. The frame's phases that drive it are the engine's (see
/// SceneRunner and the frame order at Engine::RunFrame, in Engine.cpp).
class Scene {
 public:
  Scene(Engine& engine, int buildIndex, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  /// The engine that runs this scene: clocks, services, scene loads.
  Engine& engine() const { return engine_; }
  /// Its place in the scene table (0 splash, 1 menu, 2 gameplay, 3 stunt).
  int buildIndex() const { return buildIndex_; }
  /// Its name in the scene table.
  const std::string& name() const { return name_; }
  /// Timers and step sequences of its components (Component::Invoke and StartSequence use it).
  Scheduler& scheduler() { return scheduler_; }
  /// Sky, fog and ambient light the renderer draws it with.
  RenderSettings& renderSettings() { return renderSettings_; }

  /// A new empty object, optionally under a parent (local pose identity).
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  /// Makes an object from a template; Awake/OnEnable of what it built run before this returns.
  GameObject& Instantiate(const ObjectTemplate& make);
  /// The same, placed at a world pose (under `parent`, if given).
  GameObject& Instantiate(const ObjectTemplate& make, const glm::vec3& position, const glm::quat& rotation,
                          Transform* parent = nullptr);
  /// Destroys the object and its descendants at the frame's safe point, or `delaySeconds` of game
  /// time later. Every Ref to them reads as none afterwards.
  void Destroy(GameObject& object, float delaySeconds = 0.0f);
  /// Destroys one component at the frame's safe point; its object stays.
  void Destroy(Component& component);

  /// Brackets scene building: Awake/OnEnable of everything made inside run when the outermost
  /// bracket closes, so builders can wire references first.
  class Construction {
   public:
    explicit Construction(Scene& scene) : scene_(scene) { ++scene_.constructing_; }
    ~Construction() {
      if (--scene_.constructing_ == 0) scene_.FlushPending();
    }
    Construction(const Construction&) = delete;
    Construction& operator=(const Construction&) = delete;

   private:
    Scene& scene_;
  };

  // Finding. Objects being destroyed are never found; inactive ones only when asked. Every list
  // comes in creation order (objects as made, then components as added to each object).
  /// The first object called `name`.
  GameObject* Find(std::string_view name, bool includeInactive = false) const;
  /// Every object tagged `tag`.
  std::vector<GameObject*> FindWithTag(std::string_view tag, bool includeInactive = false) const;
  /// The first component that is a T, or nullptr.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : index_.Of<T>())
      if (Findable(c->gameObject(), includeInactive)) return dynamic_cast<T*>(c);
    return nullptr;
  }
  /// Every component that is a T.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (Component* c : index_.Of<T>())
      if (Findable(c->gameObject(), includeInactive)) found.push_back(dynamic_cast<T*>(c));
    return found;
  }
  /// Every object, in creation order, including those being destroyed and inactive ones.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  /// The scene's system of type T, made on first use.
  template <class T>
  T& System() {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return *t;
    auto made = std::make_unique<T>(*this);
    T& ref = *made;
    systems_.push_back(std::move(made));
    return ref;
  }
  /// The scene's system of type T if one was made, else nullptr.
  template <class T>
  T* FindSystem() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

 private:
  // The frame's phases, run by the Engine through a SceneRunner.
  friend class SceneRunner;
  void FlushPending();
  void RunStarts();
  void RunFixedStep(float dt);
  void RunUpdate();
  void RunLateUpdate();
  void RunTimers();
  void ApplyDestroys();
  /// Destroys every object, running OnDisable and OnDestroy; the scene is empty afterwards.
  void Teardown();

  // What objects and components tell their scene.
  friend class GameObject;
  friend class Component;
  void OnComponentAdded(Component& component);
  void OnActivationChanged(GameObject& object);
  void OnEnabledChanged(Component& component);
  void OnTagChanged(GameObject& object, std::string_view previous);

  static bool Findable(const GameObject& object, bool includeInactive) {
    return !object.destroyed() && (includeInactive || object.activeInHierarchy());
  }

  void Reconcile(GameObject& object);
  void ReconcileComponent(Component& component);
  void FreeObject(GameObject& object, std::vector<GameObject*>& freed);
  void Release(const std::vector<GameObject*>& freed);
  template <class Fn>
  void Tick(std::vector<Component*>& list, Fn&& call);

  Engine& engine_;
  int buildIndex_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::uint32_t objectsMade_ = 0;
  ComponentIndex index_{objects_};
  TagIndex tags_;
  std::vector<std::unique_ptr<SceneSystem>> systems_;
  Scheduler scheduler_;
  RenderSettings renderSettings_;

  int constructing_ = 0;
  std::vector<Ref<GameObject>> pendingReconcile_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Component*> update_, lateUpdate_, fixedUpdate_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  struct DelayedDestroy {
    Ref<GameObject> object;
    double due;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  bool tearingDown_ = false;
};

}  // namespace engine
