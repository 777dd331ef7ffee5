/*
 * Each late update eases the object's yaw and height towards the target's, then places it at a
 * fixed horizontal distance behind and turns it to face the target.
 */
#include "platform/scene/SmoothFollow.h"

#include <cmath>


#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace engine {

void SmoothFollow::LateUpdate() {
  GameObject* t = target.get();
  if (!t) return;
  const float dt = time().deltaTime();
  Transform& self = transform();
  const Transform& goal = t->transform();

  const float wantedYaw = goal.eulerAngles().y;
  const float wantedHeight = goal.position().y + height;
  float yaw = self.eulerAngles().y;
  // Shortest way round to the wanted heading.
  const float diff = std::remainder(wantedYaw - yaw, 360.0f);
  // The cap at 1 stops a long frame from overshooting: at damping 3, a 0.5 s step would otherwise
  // turn 1.5 times the difference.
  yaw += diff * std::min(1.0f, rotationDamping * dt);
  const float y = glm::mix(self.position().y, wantedHeight, std::min(1.0f, heightDamping * dt));

  const glm::vec3 back = EulerToQuat({0, yaw, 0}) * glm::vec3(0, 0, -distance);
  glm::vec3 pos = goal.position() + back;
  pos.y = y;
  self.setPosition(pos);
  self.LookAt(goal.position());
}

}  // namespace engine
