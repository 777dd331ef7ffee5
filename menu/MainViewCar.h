#pragma once
// A showcase stand: one of four trucks, drawn at random, stands on it each time the scene opens.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace mt {

class MainViewCar : public engine::Component {
 public:
  engine::Ref<engine::GameObject> car1, car2, car3, car4;
  int counter = 0;  // the truck drawn, 0..3

  void Start() override;
};

}  // namespace mt
