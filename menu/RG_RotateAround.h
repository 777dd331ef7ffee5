#pragma once
// The garage's orbit camera: a drag with the mouse (a swipe on a touch screen) turns the camera
// round the truck. After a long swipe it keeps turning for one more timer tick; a short one
// (under 5 pixels either way) stops it at once.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace mt {

class RG_RotateAround : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;  // orbited
  float distance = 10.0f;
  float xSpeed = 250.0f, ySpeed = 120.0f;
  float yMinLimit = -20.0f, yMaxLimit = 80.0f;  // degrees

  float x = 0.0f, y = 0.0f;  // yaw and pitch, degrees
  float counter = 0.0f;
  glm::vec2 mouseDownPosition{0.0f}, mouseUpPosition{0.0f};
  float xMouseMoved = 0.0f, yMouseMoved = 0.0f;
  /// Shared by every orbit camera of the program.
  static inline bool isDrag = false;
  static inline bool isMousePressed = false;

  RG_RotateAround();

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void StartCounting();

  /// The pointer went down, moved while down, or came up (window pixels).
  void OnPress(glm::vec2 at);
  void OnDrag();
  void OnRelease(glm::vec2 at);

 private:
  void Place();
  bool wasDown_ = false;
};

}  // namespace mt
