#pragma once
// Scene-wide look: the sky, ambient light and fog (rain and night thicken it).
#include <memory>

#include <glm/glm.hpp>

#include "platform/scene/Material.h"

namespace engine {

struct RenderSettings {
  /// The sky: its colour is the zenith, its main texture (if any) a vertical gradient.
  std::shared_ptr<Material> skybox;
  glm::vec3 ambientLight{0.45f, 0.47f, 0.52f};
  bool fog = false;
  glm::vec3 fogColor{0.7f, 0.75f, 0.8f};
  float fogStart = 60.0f;
  float fogEnd = 300.0f;
};

}  // namespace engine
