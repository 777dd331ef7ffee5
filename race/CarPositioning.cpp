#include "race/CarPositioning.h"

#include <limits>

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Renderers.h"

namespace mt {

void CarPositioning::Start() {
  // A place is only worth showing once the truck is racing: on the grid every truck is level,
  // and a label there would read last for all of them.
  if (postionText) postionText->gameObject().SetActive(false);
}

void CarPositioning::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& marker = other.gameObject();
  if (!marker.CompareTag("PositionSystem")) return;
  ++CarPos;
  if (postionText) postionText->gameObject().SetActive(true);
  // Each marker counts once per lap: it stays off until its truck's markers are reloaded.
  marker.SetActive(false);
  hidepositiontext = true;
}

float CarPositioning::ToNextMarker() const {
  for (const auto& marker : markers)
    if (marker && marker->activeSelf())
      return glm::distance(transform().position(), marker->transform().position());
  return std::numeric_limits<float>::infinity();
}

}  // namespace mt
