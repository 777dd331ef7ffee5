/*
 * Runs the life of a scene's objects: creation, activation hooks, ticking and destruction. Most
 * changes wait in a queue: added components in pendingReconcile_, newly enabled ones in
 * pendingStart_, doomed ones in the destroy queues. Reconciling brings Awake, OnEnable and
 * OnDisable in line with the active state, RunStarts calls Start and fills the ticking lists, and
 * ApplyDestroys empties them again and frees memory. The queues hold Refs but the ticking lists
 * hold raw pointers, so a component must leave those lists before it is freed.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

Scene::Scene(Engine& engine, int buildIndex, std::string name)
    : engine_(engine), buildIndex_(buildIndex), name_(std::move(name)) {}

// Teardown runs in the destructor body, while the members still exist, because the hooks it
// triggers use the lists, systems and scheduler.
Scene::~Scene() { Teardown(); }

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& object = *objects_.back();
  object.serial_ = objectsMade_++;
  tags_.Add(object);
  if (parent) object.transform().SetParent(parent, false);
  return object;
}

GameObject& Scene::Instantiate(const ObjectTemplate& make) {
  Construction bracket(*this);
  return make(*this);
}

GameObject& Scene::Instantiate(const ObjectTemplate& make, const glm::vec3& position, const glm::quat& rotation,
                               Transform* parent) {
  // The bracket closes after the placement below, so the hooks it flushes see the final pose.
  Construction bracket(*this);
  GameObject& object = make(*this);
  if (parent) object.transform().SetParent(parent, false);
  object.transform().setPositionAndRotation(position, rotation);
  return object;
}

void Scene::Destroy(GameObject& object, float delaySeconds) {
  if (delaySeconds > 0.0f) {
    // A delayed destroy leaves the object unmarked: it keeps ticking and can be found until it is
    // due. Asked for at time 10 with a delay of 3, it is due at 13.
    delayedDestroys_.push_back({&object, engine_.time().time() + delaySeconds});
    return;
  }
  if (object.destroyRequested_) return;
  object.destroyRequested_ = true;
  destroyQueue_.push_back(&object);
}

void Scene::Destroy(Component& component) {
  // The flag is set only when the destroy is carried out, so two calls in one frame both queue;
  // the second entry's Ref reads as null by then.
  if (component.destroying_) return;
  componentDestroyQueue_.push_back(&component);
}

GameObject* Scene::Find(std::string_view name, bool includeInactive) const {
  for (const auto& obj : objects_)
    if (obj->name() == name && !obj->destroyed() && (includeInactive || obj->activeInHierarchy())) return obj.get();
  return nullptr;
}

std::vector<GameObject*> Scene::FindWithTag(std::string_view tag, bool includeInactive) const {
  std::vector<GameObject*> found;
  for (GameObject* obj : tags_.Of(tag))
    if (Findable(*obj, includeInactive)) found.push_back(obj);
  return found;
}

// --- Lifecycle --------------------------------------------------------------------------------

void Scene::OnComponentAdded(Component& component) {
  index_.Add(component);
  // Always deferred: a builder sets the component's fields right after adding it.
  pendingReconcile_.push_back(&component.gameObject());
}

void Scene::OnTagChanged(GameObject& object, std::string_view previous) { tags_.Retag(object, previous); }

void Scene::OnActivationChanged(GameObject& object) {
  if (constructing_ > 0) pendingReconcile_.push_back(&object);
  else Reconcile(object);
}

void Scene::OnEnabledChanged(Component& component) {
  if (constructing_ > 0) pendingReconcile_.push_back(&component.gameObject());
  else ReconcileComponent(component);
}

void Scene::FlushPending() {
  // Reconciling may run hooks that add more work; take the list until it stays empty.
  while (!pendingReconcile_.empty()) {
    // Hooks may push to pendingReconcile_ during the walk, which could reallocate the vector being
    // iterated, so the batch is moved out first. An object listed twice does no harm: the second
    // pass finds its flags already matching.
    auto batch = std::move(pendingReconcile_);
    pendingReconcile_.clear();
    for (const Ref<GameObject>& ref : batch)
      if (GameObject* obj = ref.get()) Reconcile(*obj);
  }
}

void Scene::Reconcile(GameObject& object) {
  // Index loops: hooks may add components or children while we walk.
  for (std::size_t i = 0; i < object.components_.size(); ++i) ReconcileComponent(*object.components_[i]);
  for (std::size_t i = 0; i < object.transform().childCount(); ++i)
    Reconcile(object.transform().GetChild(i)->gameObject());
}

void Scene::ReconcileComponent(Component& c) {
  GameObject& obj = c.gameObject();
  const bool live = obj.activeInHierarchy() && !obj.destroyed() && !c.destroying_;
  if (live && !c.awoken_) {
    // Set before the call, so a hook that leads back here cannot run Awake twice.
    c.awoken_ = true;
    c.Awake();
  }
  // The object's state is read again because Awake may have deactivated or destroyed it.
  const bool wantEnabled = live && c.enabled_ && !obj.destroyed() && obj.activeInHierarchy();
  if (wantEnabled && !c.enabledCalled_) {
    c.enabledCalled_ = true;
    c.OnEnable();
    if (!c.started_) pendingStart_.push_back(&c);
  } else if (!wantEnabled && c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.OnDisable();
  }
}

void Scene::RunStarts() {
  FlushPending();
  while (!pendingStart_.empty()) {
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (const Ref<Component>& ref : batch) {
      Component* c = ref.get();
      // One switched off before its turn is dropped here, and its next OnEnable queues it again.
      // Switching off and on before the pass queues it twice; started_ stops the second Start.
      if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      c->Start();
      // A component joins its lists once, after Start, and stays on them while disabled; Tick
      // skips it.
      if (c->hooks_ & kHookUpdate) update_.push_back(c);
      if (c->hooks_ & kHookLateUpdate) lateUpdate_.push_back(c);
      if (c->hooks_ & kHookFixedUpdate) fixedUpdate_.push_back(c);
    }
    FlushPending();
  }
}

template <class Fn>
void Scene::Tick(std::vector<Component*>& list, Fn&& call) {
  // Lists only shrink at the safe point, and new components join them in RunStarts, so the
  // pointers stay valid for the whole pass.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i)
    if (list[i]->isActiveAndEnabled()) call(*list[i]);
}

void Scene::RunFixedStep(float dt) {
  RunStarts();
  Tick(fixedUpdate_, [](Component& c) { c.FixedUpdate(); });
  // Components added by the hooks get Awake and OnEnable before the systems step.
  FlushPending();
  // Indexed because a system may make another through System<T>(), which grows systems_; the new
  // one is stepped in this same pass.
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(dt);
  FlushPending();
}

void Scene::RunUpdate() {
  RunStarts();
  Tick(update_, [](Component& c) { c.Update(); });
  FlushPending();
}

void Scene::RunTimers() {
  scheduler_.Tick(engine_.time());
  FlushPending();
}

void Scene::RunLateUpdate() {
  RunStarts();
  Tick(lateUpdate_, [](Component& c) { c.LateUpdate(); });
  FlushPending();
}

// --- Destruction ------------------------------------------------------------------------------

void Scene::ApplyDestroys() {
  const double now = engine_.time().time();
  // Due entries only move to destroyQueue_ here; the erase below drops them with the same test,
  // along with entries whose object is already gone. The 1e-9 absorbs rounding in the clock sums.
  for (auto& d : delayedDestroys_)
    if (d.due <= now + 1e-9)
      if (GameObject* obj = d.object.get()) Destroy(*obj);
  std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) { return d.due <= now + 1e-9 || !d.object; });

  for (auto& system : systems_) system->SafePoint();

  // OnDestroy may destroy more; keep going until nothing is left queued.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (const Ref<Component>& ref : components) {
      Component* c = ref.get();
      if (!c || c->destroying_) continue;
      c->destroying_ = true;
      // With destroying_ set the component no longer counts as live, so this runs OnDisable if
      // OnEnable had run.
      ReconcileComponent(*c);
      if (c->awoken_) c->OnDestroy();  // one that never woke has nothing to undo
      scheduler_.Forget(*c);
      std::erase(update_, c);
      std::erase(lateUpdate_, c);
      std::erase(fixedUpdate_, c);
      index_.Remove(*c);
      auto& owned = c->gameObject().components_;
      // This frees the component, so it comes after each list that holds its raw pointer has let
      // go.
      std::erase_if(owned, [c](const auto& p) { return p.get() == c; });
    }
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    std::vector<GameObject*> freed;
    // A child queued beside its parent may already have been freed with it. It stays in memory
    // until Release, so its Ref still resolves and freed_ must be checked.
    for (const Ref<GameObject>& ref : objects)
      if (GameObject* obj = ref.get(); obj && !obj->freed_) FreeObject(*obj, freed);
    Release(freed);
  }
}

void Scene::Release(const std::vector<GameObject*>& freed) {
  if (freed.empty()) return;
  // One pass over each list for the whole batch: a scene teardown frees thousands of objects.
  auto gone = [](Component* c) { return c->gameObject().freed_; };
  // These passes read freed_ through each component's object, so the objects must still exist.
  std::erase_if(update_, gone);
  std::erase_if(lateUpdate_, gone);
  std::erase_if(fixedUpdate_, gone);
  index_.RemoveIf(gone);
  tags_.RemoveIf([](const GameObject* o) { return o->freed_; });
  // Freed last: from here on every Ref to these objects or their components reads as none.
  std::erase_if(objects_, [](const auto& p) { return p->freed_; });
}

void Scene::FreeObject(GameObject& object, std::vector<GameObject*>& freed) {
  // Children go first, so a parent's OnDestroy still finds its own components but no children.
  while (object.transform().childCount() > 0) {
    GameObject& child = object.transform().GetChild(object.transform().childCount() - 1)->gameObject();
    child.destroyRequested_ = true;
    FreeObject(child, freed);
  }
  object.destroyRequested_ = true;
  // Every OnDisable on the object runs before the first OnDestroy, so OnDestroy meets siblings
  // that are disabled but still in place.
  for (auto& c : object.components_) {
    c->destroying_ = true;
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
  }
  for (auto& c : object.components_) {
    if (c->awoken_) c->OnDestroy();
    scheduler_.Forget(*c);
  }
  // Unlinking lowers the parent's child count, which is what ends the loop above in the parent's
  // call.
  object.transform().SetParent(nullptr, false);
  object.freed_ = true;
  freed.push_back(&object);
}

void Scene::Teardown() {
  if (tearingDown_) return;
  tearingDown_ = true;
  // Only roots are queued; FreeObject reaches the descendants.
  for (auto& obj : objects_)
    if (!obj->transform().parent()) Destroy(*obj);
  delayedDestroys_.clear();
  ApplyDestroys();
  // Anything an OnDestroy made while we tore down goes too.
  while (!objects_.empty()) {
    for (auto& obj : objects_)
      if (!obj->transform().parent()) Destroy(*obj);
    ApplyDestroys();
  }
  // Systems go after the objects, whose OnDisable may still need them, as Registry::Leave does.
  systems_.clear();
  tearingDown_ = false;
}

}  // namespace engine
