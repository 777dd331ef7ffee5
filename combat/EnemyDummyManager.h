#pragma once
// A stand-in enemy object in a scene: a scene control asks it to go, and it does 6 seconds later.
#include "platform/core/Component.h"

namespace mt {

class EnemyDummyManager : public engine::Component {
 public:
  static constexpr float kSecondsToGo = 6.0f;

  EnemyDummyManager();
  /// Removes the stand-in 6 seconds from now.
  void DestroyDummy();
  void DestroyObject();
};

}  // namespace mt
