#include "platform/vehicle/DrivingCamera.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Renderers.h"

namespace engine {

Camera* DrivingCamera::camera() const { return gameObject().GetComponentInChildren<Camera>(true); }

void DrivingCamera::LateUpdate() {
  GameObject* car = playerCar.get();
  if (!car) {
    following_ = nullptr;
    return;
  }
  const Transform& target = car->transform();
  Transform& self = transform();
  // Behind the truck on the ground plane; a truck standing on its nose keeps the camera's side.
  glm::vec3 back = -target.forward();
  back.y = 0.0f;
  if (glm::length(back) < 1e-3f) back = self.position() - target.position(), back.y = 0.0f;
  back = glm::length(back) > 1e-3f ? glm::normalize(back) : glm::vec3(0, 0, -1);
  const glm::vec3 wanted = target.position() + back * distance + glm::vec3(0.0f, height, 0.0f);
  const bool snap = following_ != car || followSmoothing <= 0.0f;
  const float ease = snap ? 1.0f : 1.0f - std::exp(-followSmoothing * time().deltaTime());
  self.setPosition(glm::mix(self.position(), wanted, ease));
  self.LookAt(target.position() + glm::vec3(0.0f, 1.0f, 0.0f));
  following_ = car;
}

}  // namespace engine
