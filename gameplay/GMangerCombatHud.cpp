// GManger: the combat HUD as the armed trucks' reports change it: the player's health bar, the
// shield slider, the alert line, the ammunition counts, the weapon buttons, the lock-on gauge
// and the kills label.
#include <algorithm>
#include <string>
#include <utility>

#include "combat/HealthBar.h"
#include "gameplay/GManger.h"
#include "gameplay/GMangerShared.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Widgets.h"
#include "startup/HudWidgets.h"

namespace mt {

// Writes the values its callers hand in straight to the scene's widgets and keeps no copy of
// health, ammunition or kills, so the screen is only as current as the last call. Counts become
// text through SetLabel, while weapon states recolour a button's image through TintButton, which
// the weapon set-up also uses. The lock-on gauge differs: LockOnGauge reads the fill back, so the
// widget itself holds that state.
void TintButton(const engine::Ref<engine::Button>& button, const glm::vec4& tint, std::string_view what) {
  auto* image = button ? button->gameObject().GetComponent<engine::Image>() : nullptr;
  if (image) image->color = tint;
  else engine::log::Warn("GManger: the button '", what, "' or its image is not set");
}

void GManger::ShowPlayerHealth(float fill, HealthColour colour) {
  if (!playerHealthBar) {
    engine::log::Warn("GManger: the player's health bar 'playerHealthBar' is not set");
    return;
  }
  playerHealthBar->fillAmount = fill;
  playerHealthBar->color = BarPaint(colour);  // the enemies' bars read the same
}

void GManger::ShowShieldSlider(bool shown) { ShowWidget(carshield, shown, "carshield"); }

// Maximum and value are both in seconds and must share one scale; without a slider both setters do
// nothing.
void GManger::SetShieldSliderMax(float seconds) {
  if (carshield) carshield->maxValue = seconds;
}

void GManger::SetShieldSliderValue(float seconds) {
  if (carshield) carshield->SetValue(seconds);
}

void GManger::ShowAlert(std::string text) { SetLabel(alertText, std::move(text), "alertText"); }

void GManger::ShowBarrelGunBullets(int bullets) { SetLabel(barrelBullets, std::to_string(bullets), "barrelBullets"); }

void GManger::ShowAutoGunBullets(int bullets) { SetLabel(autoGunBullets, std::to_string(bullets), "autoGunBullets"); }

void GManger::ShowManualGunBullets(int bullets) {
  SetLabel(manualgunbullets, std::to_string(bullets), "manualgunbullets");
}

// Guided missiles share this text at set-up, so a call here replaces whichever launcher's count
// was showing.
void GManger::ShowMissiles(int missiles) { SetLabel(_missile, std::to_string(missiles), "_missile"); }

void GManger::ShowAutogunReady() { TintButton(autogun, kReadyTint, "autogun"); }

// Set-up gives an empty autogun this same tint, so stopped and empty look alike.
void GManger::ShowAutogunStopped() { TintButton(autogun, kEmptyTint, "autogun"); }

void GManger::ShowGuidedMissileReady() { TintButton(guidedMissile_Button, kReadyTint, "guidedMissile_Button"); }

void GManger::ShowKills(int kills) { SetLabel(enemykilled, FillCaption(killsCaption, kills, 0), "enemykilled"); }

// A missing gauge reads as 0, the same as an empty one.
float GManger::LockOnGauge() const { return Aimui ? Aimui->fillAmount : 0.0f; }

void GManger::SetLockOnGauge(float fill) {
  // A fill of 1.2 is stored as 1.0, so the overshoot is lost to LockOnGauge.
  if (Aimui) Aimui->fillAmount = std::clamp(fill, 0.0f, 1.0f);
  else engine::log::Warn("GManger: the lock-on gauge 'Aimui' is not set");
}

void GManger::ShowLockOnText(std::string text) { SetLabel(Aimuitxt, std::move(text), "Aimuitxt"); }

}  // namespace mt
