/*
 * Draws one of four trucks at start and hides the others; an unset reference is logged, and if
 * drawn leaves the stand empty.
 */
#include "menu/MainViewCar.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace mt {

void MainViewCar::Start() {
  counter = engine().random().Range(0, 4);
  const engine::Ref<engine::GameObject>* cars[] = {&car1, &car2, &car3, &car4};
  for (int i = 0; i < 4; ++i) {
    if (engine::GameObject* car = cars[i]->get()) car->SetActive(i == counter);
    else engine::log::Warn("showcase '", gameObject().name(), "' has no truck ", i + 1);
  }
}

}  // namespace mt
