#pragma once
// A probe for building scenes: every frame it sweeps a sphere along the object's forward and
// keeps what it hit, so a level maker can see what a truck's nose would meet.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/Physics.h"

namespace mt {

class SpherecastTest : public engine::Component {
 public:
  float maxDistance = 50.0f;
  float sphereRadius = 0.5f;
  engine::LayerMask layerMask = engine::kAllLayers;
  glm::vec3 origin{0.0f}, direction{0.0f, 0.0f, 1.0f};
  engine::Ref<engine::GameObject> CurrentHitObject;
  float currentHitDistance = 0.0f;

  void Update() override;
};

}  // namespace mt
