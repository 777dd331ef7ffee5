#include "menu/Rotate.h"

#include <optional>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace mt {
namespace {

/// The object's own right, up or forward as a local vector; nothing for a value outside 0..2.
std::optional<glm::vec3> LocalAxis(int axis) {
  switch (axis) {
    case 0: return glm::vec3(1, 0, 0);
    case 1: return glm::vec3(0, 1, 0);
    case 2: return glm::vec3(0, 0, 1);
    default: return std::nullopt;
  }
}

}  // namespace

void Rotate::Start() {
  startingPosition = transform().position();
  startingrotation = transform().eulerAngles();
}

void Rotate::Update() {
  const float dt = time().deltaTime();
  if (rotate) {
    if (auto axis = LocalAxis(int(rotationAxis)))
      transform().Rotate((anticlockrotate ? -*axis : *axis) * RotationSpeed * dt, engine::Space::Self);
  }
  // The drift keeps to the positive side of its axis whichever way the prop turns.
  if (Translate) {
    if (auto axis = LocalAxis(int(direction))) transform().Translate(*axis * directionSpeeed * dt, engine::Space::Self);
  }
}

void Rotate::OnDisable() {
  transform().setPosition(startingPosition);
  transform().setEulerAngles(startingrotation);
}

}  // namespace mt
