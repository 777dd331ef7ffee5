#pragma once
// A prop that turns and drifts on its own axes (a sign, a fan, a tyre on show), and goes back
// to where it stood when it is switched off.
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace mt {

class Rotate : public engine::Component {
 public:
  enum class Axis { x = 0, y = 1, z = 2 };
  enum class Direction { x = 0, y = 1, z = 2 };

  bool rotate = false;
  bool anticlockrotate = false;
  Axis rotationAxis = Axis::x;
  float RotationSpeed = 5.0f;  // degrees per second
  bool Translate = false;
  Direction direction = Direction::x;
  float directionSpeeed = 5.0f;  // units per second
  /// Where it stood at start (world position and rotation angles).
  glm::vec3 startingPosition{0.0f}, startingrotation{0.0f};

  void Start() override;
  void Update() override;
  void OnDisable() override;
};

}  // namespace mt
