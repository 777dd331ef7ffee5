#pragma once
// A weapon model on a turntable (the garage's weapon shop): it turns about its own vertical axis
// a fixed step each frame.
#include "platform/core/Component.h"

namespace mt {

class Gunspecfication : public engine::Component {
 public:
  static constexpr float kDegreesPerFrame = 5.0f;

  int TotalBullets = 80;  // the rounds the shop lists for it

  void Update() override;
};

}  // namespace mt
