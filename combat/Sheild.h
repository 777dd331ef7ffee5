#pragma once
// The shield bubble over the player's combat truck. Each time it goes up the truck takes no
// damage for about 9 seconds, counted down on the HUD's shield slider; then it drops and the
// body gets its own paint back. Its texture scrolls while it is up.
#include "combat/ShieldClock.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace mt {

class ArmedEvents;
class PlayerManager;

class Sheild : public engine::Component {
 public:
  ShieldClock clock;         // shieldstart_time, minute, second, shieldTimer
  float scrollSpeed = 0.5f;  // texture widths per second
  engine::Ref<engine::MeshRenderer> rend;  // the bubble's own, taken the first time it shows
  engine::Ref<ArmedEvents> Gm;             // set by the truck when the scene starts
  engine::Ref<PlayerManager> Pm;           // set by the truck when the scene starts

  void OnEnable() override;
  void Update() override;

 private:
  void Drop();
  bool sliderScaled_ = false;
};

}  // namespace mt
