#pragma once
// Notices, every step and cheaply, the static colliders that game code moved. Working out
// hundreds of world poses per step would cost more than the step itself; instead each static's
// own local pose sits in one flat list to compare against its Transform, and the ancestors it
// shares with its siblings (a track's "Fences" object) are compared once per step for all.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

namespace engine {

class StaticPoseWatch {
 public:
  using Owner = Collider::State;
  /// Starts watching the object of a static collider.
  void Add(Owner& owner, const Transform& transform);
  void Remove(const Owner& owner);
  /// Calls moved(owner) for each watched object that moved since it was last seen (once per step).
  template <class Moved>
  void ForEachMoved(Moved moved);
  /// Every watched owner, in the order they were added.
  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (const Watched& w : watched_) visit(*w.owner);
  }

 private:
  struct Pose {
    const Transform* parent;
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
  };
  static Pose PoseOf(const Transform& t) { return {t.parent(), t.localPosition(), t.localRotation(), t.localScale()}; }
  /// Compared bit for bit, in place: cheaper than ten float compares (and a NaN equals itself),
  /// and no copy of the Transform's pose to wait for.
  static bool Unmoved(const Transform& t, const Pose& p) {
    return t.parent() == p.parent && std::memcmp(&t.localPosition(), &p.position, sizeof(glm::vec3)) == 0 &&
           std::memcmp(&t.localRotation(), &p.rotation, sizeof(glm::quat)) == 0 &&
           std::memcmp(&t.localScale(), &p.scale, sizeof(glm::vec3)) == 0;
  }

  /// The ancestors of a group of siblings, above their shared parent.
  struct Chain {
    const Transform* parent;
    std::vector<std::pair<const Transform*, Pose>> links;  // the parent, then its parent, ...
    int users = 0;
    std::uint32_t checkedStep = 0;
    bool moved = false;
    void Capture();
    bool Moved() const;
  };
  struct Watched {
    Owner* owner;
    const Transform* transform;
    Pose pose;
    Chain* chain;
  };
  Chain* ChainFor(const Transform* parent);
  void Release(Chain* chain);
  bool ChainMoved(Chain& chain);

  std::vector<Watched> watched_;
  std::vector<std::unique_ptr<Chain>> chains_;
  std::uint32_t step_ = 0;
};

template <class Moved>
void StaticPoseWatch::ForEachMoved(Moved moved) {
  ++step_;
  bool chainsMoved = false;
  for (Watched& w : watched_) {
    const bool selfMoved = !Unmoved(*w.transform, w.pose);
    if (!selfMoved && !(w.chain && ChainMoved(*w.chain))) continue;
    chainsMoved = chainsMoved || !selfMoved;
    if (w.transform->parent() != w.pose.parent) {
      Release(w.chain);
      w.chain = ChainFor(w.transform->parent());
    }
    w.pose = PoseOf(*w.transform);
    moved(*w.owner);
  }
  if (!chainsMoved) return;
  for (auto& chain : chains_)
    if (chain->checkedStep == step_ && chain->moved) chain->Capture();
}

}  // namespace engine
