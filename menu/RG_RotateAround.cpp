#include "menu/RG_RotateAround.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/input/InputState.h"
#include "platform/physics/Physics.h"

namespace mt {
namespace {

/// Turn per unit of mouse axis, as the desktop's mouse turns the orbit.
constexpr float kMouseTurn = 0.02f;
/// A mouse axis counts a tenth of a pixel per unit.
constexpr float kPixelsToAxis = 0.1f;
/// A release after a drag this long (pixels, both ways) lets the orbit run one timer tick on.
constexpr float kLongSwipe = 5.0f;
constexpr float kCountingTick = 0.02f;
constexpr float kCountingLimit = 0.01f;

}  // namespace

RG_RotateAround::RG_RotateAround() { DefineRoutine("StartCounting", &RG_RotateAround::StartCounting); }

void RG_RotateAround::Start() {
  isDrag = false;
  const glm::vec3 angles = transform().eulerAngles();
  x = angles.y;
  y = angles.x;
  if (auto* body = gameObject().GetComponent<engine::Rigidbody>())
    body->setConstraints(body->constraints() | engine::kFreezeRotation);
  Place();
}

void RG_RotateAround::Update() {
  // The desktop has one pointer: the mouse. Its button's edges are the press and the release.
  const engine::InputState& input = engine::InputState::Get();
  const bool down = input.pointerDown();
  if (down && !wasDown_) OnPress(input.pointer());
  else if (down && input.pointerDelta() != glm::vec2(0.0f)) OnDrag();
  else if (!down && wasDown_) OnRelease(input.pointer());
  wasDown_ = down;
}

void RG_RotateAround::LateUpdate() {
  if (!target || !isDrag) return;
  // The mouse axes count up and to the right; window pixels count downwards.
  const glm::vec2 pixels = engine::InputState::Get().pointerDelta();
  const glm::vec2 axis = glm::vec2(pixels.x, -pixels.y) * kPixelsToAxis;
  x += axis.x * xSpeed * kMouseTurn;
  y -= axis.y * ySpeed * kMouseTurn;
  if (y < -360.0f) y += 360.0f;
  if (y > 360.0f) y -= 360.0f;
  y = glm::clamp(y, yMinLimit, yMaxLimit);
  Place();
}

void RG_RotateAround::Place() {
  if (!target) return;
  const glm::quat rotation = engine::EulerToQuat({y, x, 0.0f});
  transform().setPositionAndRotation(target->transform().position() + rotation * glm::vec3(0, 0, -distance), rotation);
}

void RG_RotateAround::OnPress(glm::vec2 at) {
  mouseDownPosition = at;
  isMousePressed = true;
}

void RG_RotateAround::OnDrag() {
  CancelInvoke("StartCounting");
  counter = 0.0f;
  isDrag = true;
}

void RG_RotateAround::OnRelease(glm::vec2 at) {
  isMousePressed = false;
  mouseUpPosition = at;
  xMouseMoved = std::abs(mouseUpPosition.x - mouseDownPosition.x);
  yMouseMoved = std::abs(mouseUpPosition.y - mouseDownPosition.y);
  if (xMouseMoved >= kLongSwipe && yMouseMoved >= kLongSwipe) InvokeRepeating("StartCounting", kCountingTick, kCountingTick);
  else isDrag = false;
}

void RG_RotateAround::StartCounting() {
  counter += time().deltaTime();
  if (counter > kCountingLimit) isDrag = false;
}

}  // namespace mt
