#pragma once
// The health bar over an enemy truck: a coloured strip that shrinks towards its left end as the
// truck is hurt, green, yellow or red by the same rule as the player's bar.
#include <glm/glm.hpp>

#include "combat/TruckHealth.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace mt {

/// The paint of a bar in `colour`: bright and unmistakable at a distance.
glm::vec4 BarPaint(HealthColour colour);

class HealthBar : public engine::Component {
 public:
  engine::Ref<engine::GameObject> fill;  // the coloured strip, a child with a material of its own
  float width = 2.0f;                    // the strip's full width, metres

  /// Shows `fraction` (clamped to 0..1) of the strip in `colour`.
  void Show(float fraction, HealthColour colour);
  float fraction() const { return fraction_; }
  HealthColour colour() const { return colour_; }

 private:
  float fraction_ = 1.0f;
  HealthColour colour_ = HealthColour::Green;
};

}  // namespace mt
