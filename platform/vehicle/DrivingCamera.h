#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class Camera;

/// The driving camera: follows a target truck from behind at a distance and height, easing
/// towards its place each frame after every move of the frame (LateUpdate).
class DrivingCamera : public Component {
 public:
  Ref<GameObject> playerCar;
  float distance = 9.0f;
  float height = 3.5f;
  /// How quickly it closes on its place (1/s); 0 snaps.
  float followSmoothing = 6.0f;
  /// The camera component under this object that renders the view.
  Camera* camera() const;

  void LateUpdate() override;

 private:
  const GameObject* following_ = nullptr;  // snaps into place when the target changes
};

}  // namespace engine
