#pragma once
// Scene-wide look: the sky, ambient light and fog (rain and night thicken it).
#include <memory>

#include <glm/glm.hpp>

#include "platform/scene/Material.h"

namespace engine {

/// What the sky shows over its gradient: the sun (or the moon and stars at night), clouds and
/// a ring of far hills on the horizon.
struct SkyDetail {
  float cloudCover = 0.0f;  // 0 clear .. 1 overcast
  glm::vec3 cloudColor{1.0f};
  bool night = false;       // the light is the moon's, and the stars are out
  glm::vec3 hillColor{0.5f};
  float hillHeight = 0.0f;  // height of the far hills as the sine of their angle above the horizon; 0 none
  float hillJaggedness = 0.5f;  // 0 rolling .. 1 craggy peaks
};

struct RenderSettings {
  /// The sky: its colour is the zenith, its main texture (if any) a vertical gradient.
  std::shared_ptr<Material> skybox;
  glm::vec3 ambientLight{0.45f, 0.47f, 0.52f};
  bool fog = false;
  glm::vec3 fogColor{0.7f, 0.75f, 0.8f};
  float fogStart = 60.0f;
  float fogEnd = 300.0f;
  SkyDetail sky;
};

}  // namespace engine
