/*
 * Keeps an object's own state and tells the scene when a change affects more than the object: its
 * tag, its active state, its parent or a new component. Contacts come the other way, handed in
 * once per object and passed on to the components that override the hook and are active.
 */
#include "platform/core/GameObject.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setTag(std::string tag) {
  if (tag == tag_) return;
  // The old tag is saved because the scene is told only after the change and needs both.
  const std::string previous = std::exchange(tag_, std::move(tag));
  scene_.OnTagChanged(*this, previous);
}

void GameObject::setLayer(int layer) {
  if (layer < 0 || layer > 31) {
    log::Warn("object '", name_, "': layer ", layer, " is outside 0..31, kept ", layer_);
    return;
  }
  layer_ = layer;
}

bool GameObject::activeInHierarchy() const {
  // Starts at the object itself and climbs to the root; one inactive ancestor is enough to make it
  // inactive.
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  scene_.OnActivationChanged(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint32_t hooks) {
  component->owner_ = this;
  component->hooks_ = hooks;
  // The object's serial fills the high 32 bits, so components sort by object first, then by order
  // added: the second component of object 3 gets (3 << 32) | 1. It must be set before the scene
  // hears of the component, as ordered lists compare it.
  component->order_ = (std::uint64_t{serial_} << 32) | componentsAdded_++;
  Component& added = *component;
  components_.push_back(std::move(component));
  scene_.OnComponentAdded(added);
}

void GameObject::SendTrigger(std::uint32_t hook, Collider& other) {
  // Index loop: a contact hook may add components to this object.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    // Checked afresh for each component, so one that an earlier handler disabled is skipped.
    if (!(c.hooks() & hook) || !c.isActiveAndEnabled()) continue;
    if (hook == kHookTriggerEnter) c.OnTriggerEnter(other);
    else if (hook == kHookTriggerStay) c.OnTriggerStay(other);
    else if (hook == kHookTriggerExit) c.OnTriggerExit(other);
  }
}

void GameObject::SendCollision(std::uint32_t hook, const Collision& collision) {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (!(c.hooks() & hook) || !c.isActiveAndEnabled()) continue;
    if (hook == kHookCollisionEnter) c.OnCollisionEnter(collision);
    else if (hook == kHookCollisionStay) c.OnCollisionStay(collision);
    else if (hook == kHookCollisionExit) c.OnCollisionExit(collision);
  }
}

// A new parent can change activeInHierarchy() while the object's own flag stays as it was.
void GameObject::OnParentChanged() { scene_.OnActivationChanged(*this); }

}  // namespace engine
