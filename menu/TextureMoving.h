#pragma once
// A scrolling texture (water, a conveyor, an arrow strip): the object's own material slides by
// the game time, so pausing and resuming never makes it jump back.
#include "platform/core/Component.h"
#include "platform/scene/Material.h"

namespace mt {

class textureMoving : public engine::Component {
 public:
  float horizontalScrollSpeed = -0.05f;  // texture offset per second
  float verticalScrollSpeed = 0.25f;
  bool scroll = true;
  /// The object's own material instance, taken at start.
  engine::Material* mat = nullptr;

  textureMoving();

  void Start() override;
  void FixedUpdate() override;
  /// Pauses or resumes the scrolling.
  void DoActivateTrigger();
};

}  // namespace mt
