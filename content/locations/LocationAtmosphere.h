#pragma once
// Fog and ambient light of the chosen location. The event start swaps the scenery's materials;
// the air in between is this component's: it applies the location's fog and ambient light to
// the scene's render settings when the scene starts.
#include <array>

#include <glm/glm.hpp>

#include "content/locations/LocationStyle.h"
#include "platform/core/Component.h"

namespace mt::content {

class LocationAtmosphere : public engine::Component {
 public:
  struct Air {
    glm::vec3 fogColour{1.0f};
    float fogStart = 100.0f, fogEnd = 400.0f;
    glm::vec3 ambient{0.5f};
  };
  std::array<Air, kLocationCount> byEnv;

  explicit LocationAtmosphere(const LocationTable& locations);
  void Start() override;
  /// Applies location `env`; an unknown one leaves the settings as they are.
  void Apply(int env);
};

}  // namespace mt::content
