/*
 * Keeps a saved local pose for each watched object and one shared Chain of ancestor poses for each
 * distinct parent, so siblings share the cost of checking what is above them. Add and Remove count
 * a chain's users, and the last one to go frees it.
 */
#include "platform/physics/StaticPoseWatch.h"

#include <algorithm>


namespace engine {

void StaticPoseWatch::Chain::Capture() {
  links.clear();
  for (const Transform* t = parent; t; t = t->parent()) links.emplace_back(t, PoseOf(*t));
}

bool StaticPoseWatch::Chain::Moved() const {
  // From the parent up: a changed link is found before reading anything above it, which might
  // since have gone.
  for (const auto& [transform, pose] : links)
    if (!Unmoved(*transform, pose)) return true;
  return false;
}

bool StaticPoseWatch::ChainMoved(Chain& chain) {
  // The first sibling asked in a step does the comparison, and the rest reuse its answer.
  if (chain.checkedStep != step_) {
    chain.checkedStep = step_;
    chain.moved = chain.Moved();
  }
  return chain.moved;
}

StaticPoseWatch::Chain* StaticPoseWatch::ChainFor(const Transform* parent) {
  if (!parent) return nullptr;
  auto it = std::find_if(chains_.begin(), chains_.end(), [&](const auto& c) { return c->parent == parent; });
  if (it == chains_.end()) {
    chains_.push_back(std::make_unique<Chain>());
    chains_.back()->parent = parent;
    chains_.back()->Capture();
    // push_back may move the vector's storage, so the iterator is taken again. Chain pointers stay
    // good because each chain is its own allocation.
    it = chains_.end() - 1;
  }
  ++(*it)->users;
  return it->get();
}

void StaticPoseWatch::Release(Chain* chain) {
  if (!chain || --chain->users > 0) return;
  std::erase_if(chains_, [&](const auto& c) { return c.get() == chain; });
}

void StaticPoseWatch::Add(Owner& owner, const Transform& transform) {
  watched_.push_back({&owner, &transform, PoseOf(transform), ChainFor(transform.parent())});
}

void StaticPoseWatch::Remove(const Owner& owner) {
  auto it = std::find_if(watched_.begin(), watched_.end(), [&](const Watched& w) { return w.owner == &owner; });
  if (it == watched_.end()) return;
  Release(it->chain);
  // Erasing shifts the list, so this must not run from within ForEachMoved's callback.
  watched_.erase(it);
}

}  // namespace engine
