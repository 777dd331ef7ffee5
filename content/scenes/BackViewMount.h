#pragma once
// Keeps the back-view camera on the truck the driving camera follows, looking backwards over
// its tail. It only runs while the back view is switched on.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class DrivingCamera;
}

namespace mt::content {

class BackViewMount : public engine::Component {
 public:
  engine::Ref<engine::DrivingCamera> follow;

  void LateUpdate() override;
};

}  // namespace mt::content
