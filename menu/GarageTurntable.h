#pragma once
// The garage ramp: turns slowly round its upright axis, with the shown truck standing on it.
#include "platform/core/Component.h"

namespace mt {

class GarageTurntable : public engine::Component {
 public:
  float degreesPerSecond = 18.0f;

  void Update() override;

 private:
  float angle_ = 0.0f;
};

}  // namespace mt
