#pragma once
// An on-screen pedal or steering arrow. It sits on a UI object (with a UIRect) and is held while
// a finger -- or the mouse -- rests on it; the front end says when, and it writes its field of
// the truck's on-screen driving buttons.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class MobileButtons;

class TouchDriveButton : public Component {
 public:
  enum class Field { Gas, Brake, Left, Right };

  Ref<MobileButtons> target;
  Field field = Field::Gas;

  bool held() const { return held_; }
  /// Writes 1 (held) or 0 into the target's field.
  void SetHeld(bool held);

  /// A pedal switched off mid-press must not stay pressed.
  void OnDisable() override { SetHeld(false); }

 private:
  bool held_ = false;
};

}  // namespace engine
