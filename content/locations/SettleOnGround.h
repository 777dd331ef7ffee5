#pragma once
// Holds its object on the ground straight below its parent each frame (the rain's splashes
// under the lens, wherever the chase camera rises or falls).
#include "platform/core/Component.h"
#include "platform/physics/Physics.h"

namespace mt::content {

class SettleOnGround : public engine::Component {
 public:
  /// What counts as ground.
  engine::LayerMask ground = engine::kAllLayers;
  /// How far down it looks; with no ground that near it stays this far under the parent.
  float reach = 40.0f;

  void LateUpdate() override;
};

}  // namespace mt::content
