#pragma once
// The marker over the enemy the player's guns are on: it spins so the eye finds it at once.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace mt {

class EnemyTargetAnim : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Aim;  // the marker to spin

  void Update() override;
};

}  // namespace mt
