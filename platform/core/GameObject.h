#pragma once
// A scene object: name, tag, layer, active flag, a transform and the components it owns.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {

class Scene;

/// Made by Scene::CreateObject (or a template through Scene::Instantiate), never on its own.
class GameObject final : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  /// The scene it lives in.
  Scene& scene() const { return scene_; }
  /// Its pose and its place in the hierarchy.
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  /// Its name (Scene::Find and the logs use it).
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  /// Its tag ("Untagged" until set); Scene::FindWithTag finds it by this.
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  /// Whether its tag is `tag`.
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  /// Physics layer, 0 to 31; a value outside is refused with a warning.
  int layer() const { return layer_; }
  void setLayer(int layer);

  /// The object's own flag.
  bool activeSelf() const { return activeSelf_; }
  /// Active itself and every ancestor active: only then do its components get hooks.
  bool activeInHierarchy() const;
  /// Switches the object on or off; OnEnable / OnDisable run for it and its descendants.
  void SetActive(bool active);
  /// True once Destroy was asked for; the object lives until the frame's safe point.
  bool destroyed() const { return destroyRequested_; }
  /// Its place among the scene's objects in the order they were made (lookups keep this order).
  std::uint64_t creationOrder() const { return serial_; }

  /// Adds a component; its Awake and OnEnable run at the next awake point (after the template
  /// or scene builder that made it returns, or at the next phase of the frame).
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    Attach(std::move(owned), HooksOf<T>());
    return component;
  }

  /// The first component of type T on this object, or nullptr.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  /// Every component of type T on this object, in the order they were added.
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
  }
  /// The first T on this object or a descendant (depth first); inactive ones only if asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_.children())
      if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  /// Every T on this object and its descendants (depth first); inactive ones only if asked.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  /// The first T on this object or the nearest ancestor that has one.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
  }
  /// Every component it owns, in the order they were added.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class SceneRunner;  // contact hooks
  friend class Transform;    // OnParentChanged
  void SendTrigger(std::uint32_t hook, Collider& other);
  void SendCollision(std::uint32_t hook, const Collision& collision);
  void OnParentChanged();
  void Attach(std::unique_ptr<Component> component, std::uint32_t hooks);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* child : transform_.children()) child->gameObject().CollectInChildren(out, includeInactive);
  }

  Scene& scene_;
  Transform transform_{*this};
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyRequested_ = false;
  bool freed_ = false;  // torn down at this safe point; released with its batch
  std::uint32_t serial_ = 0;          // creation order in the scene
  std::uint32_t componentsAdded_ = 0;  // creation order of its components
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
