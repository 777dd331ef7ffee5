#pragma once
// Scene 0: records the device tier and moves on to the main menu two seconds later.
#include "platform/core/Component.h"

namespace mt {

class SplashScene : public engine::Component {
 public:
  /// How long the splash stays before the menu loads.
  static constexpr float kMenuDelaySeconds = 2.0f;

  SplashScene();
  void Start() override;
  /// Loads the main menu (build index 1).
  void nextscene();
};

}  // namespace mt
