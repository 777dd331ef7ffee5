#include "combat/Sheild.h"

#include <cmath>

#include "combat/CombatEvents.h"
#include "combat/CombatHud.h"
#include "combat/PlayerManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/scene/Renderers.h"

namespace mt {

void Sheild::OnEnable() {
  clock.Restart();
  if (Pm) Pm->shield = true;
  if (!rend) rend = gameObject().GetComponent<engine::MeshRenderer>();
  if (!sliderScaled_ && Gm) {
    Gm->combatHud().SetShieldSliderMax(ShieldClock::kSeconds);
    sliderScaled_ = true;
  }
}

void Sheild::Update() {
  const engine::Time& time = engine().time();
  if (rend && rend->material()) {
    // Only the fraction of a texture width matters; it keeps the offset exact in long events.
    const double scrolled = std::fmod(time.time() * scrollSpeed, 1.0);
    rend->material()->setMainTextureOffset({static_cast<float>(scrolled), 0.0f});
  }
  if (clock.Tick(time.deltaTime())) Drop();  // the slider hides on its last reading, 1
  else if (Gm) Gm->combatHud().SetShieldSliderValue(static_cast<float>(clock.shown));
}

void Sheild::Drop() {
  gameObject().SetActive(false);
  if (Gm) Gm->combatHud().ShowShieldSlider(false);
  if (!Pm) return;
  Pm->shield = false;
  if (Pm->carBody && Pm->maintex) Pm->carBody->setMaterial(Pm->maintex);
}

}  // namespace mt
