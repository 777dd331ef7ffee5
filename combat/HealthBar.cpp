/*
 * Draws a health reading by squeezing and recolouring one strip. Show stores the clamped fraction
 * and the colour even when no strip is set, so the getters stay right, then shifts, scales and
 * paints it.
 */
#include "combat/HealthBar.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/scene/Renderers.h"

namespace mt {

glm::vec4 BarPaint(HealthColour colour) {
  switch (colour) {
    case HealthColour::Green: return {0.2f, 0.9f, 0.25f, 1.0f};
    case HealthColour::Yellow: return {1.0f, 0.85f, 0.1f, 1.0f};
    case HealthColour::Red: return {0.95f, 0.12f, 0.08f, 1.0f};
  }
  return glm::vec4(1.0f);
}

void HealthBar::Show(float fraction, HealthColour colour) {
  fraction_ = std::clamp(fraction, 0.0f, 1.0f);
  colour_ = colour;
  if (!fill) return;
  engine::Transform& strip = fill->transform();
  // Anchored at the left end: the strip's middle moves left as it shrinks.
  const glm::vec3 at = strip.localPosition();
  // With width 2 and fraction 0.25 the middle goes to -0.75; a strip 0.5 wide there still starts
  // at -1.
  strip.setLocalPosition({-0.5f * width * (1.0f - fraction_), at.y, at.z});
  const glm::vec3 scale = strip.localScale();
  strip.setLocalScale({fraction_, scale.y, scale.z});
  if (auto* renderer = fill->GetComponent<engine::MeshRenderer>())
    if (engine::Material* paint = renderer->material()) paint->setColor(BarPaint(colour));
}

}  // namespace mt
