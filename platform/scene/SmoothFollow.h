#pragma once
// Eases its object towards a point behind and above a target, looking at it. The gameplay
// intro camera uses it while the start sequence turns the truck's camera pivot.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class SmoothFollow : public Component {
 public:
  Ref<GameObject> target;
  float distance = 8.0f;
  float height = 3.0f;
  float heightDamping = 2.0f;
  float rotationDamping = 3.0f;

  void LateUpdate() override;
};

}  // namespace engine
