#pragma once
// Shortens the camera's far plane on devices with little memory.
#include "platform/core/Component.h"

namespace mt {

class CameraFarScript : public engine::Component {
 public:
  float SetMaxFar = 200.0f;  // more than 1024 MB
  float SetMinFar = 80.0f;   // 1024 MB or less

  void Start() override;
};

}  // namespace mt
