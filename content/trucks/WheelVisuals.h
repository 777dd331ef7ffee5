#pragma once
// Puts a truck's wheel models where its car controller's wheels are after each physics step:
// on the suspension, steered and spinning.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class CarController;
}

namespace mt::content {

class WheelVisuals : public engine::Component {
 public:
  /// Front left, front right, rear left, rear right (the controller's order).
  std::array<engine::Ref<engine::GameObject>, 4> wheels;

  void LateUpdate() override;

 private:
  engine::Ref<engine::CarController> car_;
};

}  // namespace mt::content
