#pragma once
// Fog, ambient light, sky detail (clouds, stars, far hills) and the height of the sun of the
// chosen location. The event start swaps the scenery's materials; the air in between is this
// component's: it applies the location's to the scene's render settings and the sun when the
// scene starts.
#include <array>

#include <glm/glm.hpp>

#include "content/locations/LocationStyle.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/RenderSettings.h"
#include "platform/scene/Renderers.h"

namespace mt::content {

class LocationAtmosphere : public engine::Component {
 public:
  struct Air {
    glm::vec3 fogColour{1.0f};
    float fogStart = 100.0f, fogEnd = 400.0f;
    glm::vec3 ambient{0.5f};
    engine::SkyDetail sky;
    float sunElevation = 30.0f;  // degrees
  };
  std::array<Air, kLocationCount> byEnv;
  /// The scene's sun, turned to the location's height; none leaves the light alone.
  engine::Ref<engine::Light> sun;

  explicit LocationAtmosphere(const LocationTable& locations);
  void Start() override;
  /// Applies location `env`; an unknown one leaves the settings as they are.
  void Apply(int env);
};

}  // namespace mt::content
