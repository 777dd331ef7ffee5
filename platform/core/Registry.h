#pragma once
// The components of one kind that are switched on in a scene (enabled, on an active object),
// kept in creation order: what the front end draws, lays out or plays each frame without
// walking the scene. A registering component joins in its OnEnable and leaves in its OnDisable,
// the way physics bodies join and leave the physics world.
#include <vector>

#include "platform/core/CreationOrder.h"
#include "platform/core/Scene.h"

namespace engine {

template <class T>
class Registry final : public SceneSystem {
 public:
  explicit Registry(Scene& /*scene*/) {}

  /// Every member, in creation order. Members on objects being destroyed stay until the safe
  /// point, as the objects themselves do.
  const std::vector<T*>& members() const { return members_; }

  /// From the member's OnEnable.
  static void Join(T& member) { InsertInCreationOrder(member.scene().template System<Registry>().members_, &member); }
  /// From the member's OnDisable.
  static void Leave(T& member) {
    if (Registry* registry = member.scene().template FindSystem<Registry>())
      EraseInCreationOrder(registry->members_, &member);
  }
  /// The members of `scene`; none when nothing of the kind was ever switched on there.
  static const std::vector<T*>& In(const Scene& scene) {
    static const std::vector<T*> none;
    const Registry* registry = scene.FindSystem<Registry>();
    return registry ? registry->members_ : none;
  }

 private:
  std::vector<T*> members_;
};

}  // namespace engine
