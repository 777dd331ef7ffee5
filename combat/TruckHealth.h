#pragma once
// The health of an armed truck, the player's or an enemy's, and the colour its bar shows. Both
// kinds read their bar the same way, so a glance tells how hurt any truck is.
namespace mt {

enum class HealthColour { Green, Yellow, Red };

/// The colour of a bar at `fraction` full: green above three quarters, yellow between a quarter
/// and three quarters, red below a quarter. Exactly on a quarter or three quarters the bar keeps
/// the colour it `shown` before.
HealthColour BarColour(HealthColour shown, float fraction);

struct TruckHealth {
  float points = 100.0f;                    // the bar is scaled for 100
  float fraction = 1.0f;                    // points / 100 after the last hit; the bar's fill
  HealthColour colour = HealthColour::Green;

  /// Takes `amount` off while any health is left (a shielded truck passes 0) and recolours the
  /// bar. True when the truck is down: on the hit that empties it and on every hit after it.
  bool Hit(float amount);
};

}  // namespace mt
