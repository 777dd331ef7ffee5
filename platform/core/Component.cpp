/*
 * Connects a component to the scene that runs it. The accessors go through the owning object to
 * its scene, and from there to the engine, so they can't be used in a constructor:
 * GameObject::Attach sets the owner afterwards. Named routines are stored on the component itself,
 * while timers and step sequences are handed to the scene's scheduler together with the component
 * they belong to.
 */
#include "platform/core/Component.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }
Engine& Component::engine() const { return owner_->scene().engine(); }
const Time& Component::time() const { return engine().time(); }
SaveStore& Component::store() const { return engine().store(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Before it is attached there is no scene to tell, so only the flag changes.
  if (owner_) scene().OnEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroying_ && owner_ && !owner_->destroyed() && owner_->activeInHierarchy();
}

void Component::DefineRoutine(std::string name, std::function<void()> routine) {
  // Redefining a name replaces its routine, so each name is held once and CallRoutine can stop at
  // the first match.
  auto it = std::find_if(routines_.begin(), routines_.end(), [&](const auto& r) { return r.first == name; });
  if (it != routines_.end()) it->second = std::move(routine);
  else routines_.emplace_back(std::move(name), std::move(routine));
}

bool Component::HasRoutine(std::string_view name) const {
  return std::any_of(routines_.begin(), routines_.end(), [&](const auto& r) { return r.first == name; });
}

bool Component::CallRoutine(std::string_view name) {
  for (auto& [routineName, routine] : routines_) {
    if (routineName != name) continue;
    auto call = routine;  // the routine may redefine routines while it runs
    call();
    return true;
  }
  log::Debug("no routine '", name, "' on object '", owner_ ? owner_->name() : "?", "'");
  return false;
}

void Component::Invoke(std::string_view name, float delaySeconds) {
  // The due time is absolute game time: at 10 s, a delay of 2 gives 12 and a delay of -1 gives 10.
  // The interval of -1 sets a single call apart from InvokeRepeating, which never passes one below
  // 0.
  scene().scheduler().AddTimer(*this, name, time().time() + std::max(0.0f, delaySeconds), -1.0);
}

void Component::InvokeRepeating(std::string_view name, float delaySeconds, float repeatSeconds) {
  scene().scheduler().AddTimer(*this, name, time().time() + std::max(0.0f, delaySeconds),
                               std::max(0.0f, repeatSeconds));
}

void Component::CancelInvoke(std::string_view name) { scene().scheduler().CancelTimers(*this, name); }
void Component::CancelInvoke() { scene().scheduler().CancelTimers(*this); }
bool Component::IsInvoking(std::string_view name) const { return scene().scheduler().HasTimer(*this, name); }

void Component::StartSequence(Sequence sequence) {
  // A sequence given to a component on its way out is dropped without running its first step.
  if (destroying_ || owner_->destroyed()) return;
  scene().scheduler().Start(*this, std::move(sequence), time());
}

void Component::StopAllSequences() { scene().scheduler().StopSequences(*this); }

}  // namespace engine
