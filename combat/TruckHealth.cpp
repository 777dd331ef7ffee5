/*
 * Takes hits off a truck's points and picks the bar colour from what is left.
 */
#include "combat/TruckHealth.h"

namespace mt {
namespace {

constexpr float kFullBar = 100.0f;
constexpr float kGreenAbove = 0.75f;
constexpr float kRedBelow = 0.25f;

}  // namespace

HealthColour BarColour(HealthColour shown, float fraction) {
  if (fraction > kGreenAbove) return HealthColour::Green;
  if (fraction < kRedBelow) return HealthColour::Red;
  if (fraction > kRedBelow && fraction < kGreenAbove) return HealthColour::Yellow;
  return shown;
}

bool TruckHealth::Hit(float amount) {
  if (points > 0.0f) {
    points -= amount;
    fraction = points / kFullBar;
  }
  colour = BarColour(colour, fraction);
  if (points > 0.0f) return false;
  // A hit of 30 on 20 points gives -10, put back to 0 here; later hits skip the subtraction.
  points = 0.0f;
  return true;
}

}  // namespace mt
