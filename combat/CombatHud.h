#pragma once
// The combat HUD as the armed trucks see it: the player's health bar, the shield slider, the
// alert line, the ammunition counts and the weapon buttons their hits, pickups and shield
// change. The scene manager owns the widgets and decides how each report shows.
#include <string>

#include "combat/TruckHealth.h"

namespace mt {

class CombatHud {
 public:
  /// The player's health bar: `fill` (0..1) of it shown, in `colour`.
  virtual void ShowPlayerHealth(float fill, HealthColour colour) = 0;

  /// Shows or hides the shield slider.
  virtual void ShowShieldSlider(bool shown) = 0;
  /// The shield slider's full scale, in seconds.
  virtual void SetShieldSliderMax(float seconds) = 0;
  /// The shield slider's reading: the whole seconds the shield has left.
  virtual void SetShieldSliderValue(float seconds) = 0;

  /// The alert line over the HUD ("Enemy Not In Missile Range"); an empty text clears it.
  virtual void ShowAlert(std::string text) = 0;

  /// The barrel gun's bullets left, in its ammunition text.
  virtual void ShowBarrelGunBullets(int bullets) = 0;
  /// The automatic gun's bullets left, in its ammunition text.
  virtual void ShowAutoGunBullets(int bullets) = 0;
  /// The manual gun's bullets left, in its ammunition text.
  virtual void ShowManualGunBullets(int bullets) = 0;
  /// The missiles left of the launcher in use (guided ones while guided missiles are chosen).
  virtual void ShowMissiles(int missiles) = 0;
  /// The automatic gun has bullets again: its button shows ready (white).
  virtual void ShowAutogunReady() = 0;
  /// Automatic fire is off, or on with no bullets: its button shows stopped (red).
  virtual void ShowAutogunStopped() = 0;
  /// The guided launcher has missiles again: its button shows ready (white).
  virtual void ShowGuidedMissileReady() = 0;

  /// The kills label, with the enemies destroyed so far this run ("Kill =2").
  virtual void ShowKills(int kills) = 0;

  /// How full the automatic gun's lock-on gauge (Aimui) is, 0..1.
  virtual float LockOnGauge() const = 0;
  /// Fills the lock-on gauge to `fill` (0..1).
  virtual void SetLockOnGauge(float fill) = 0;
  /// The line under the gauge (Aimuitxt): "enemy locked", or empty to clear it.
  virtual void ShowLockOnText(std::string text) = 0;

 protected:
  ~CombatHud() = default;
};

}  // namespace mt
