#pragma once
// The scene-wide look a frame is drawn with: sun, ambient light and fog.
#include <glm/glm.hpp>

#include "platform/desktop/render/SceneSnapshot.h"

namespace engine::desktop {

struct SceneLook {
  Sun sun;
  glm::vec3 ambient{0.45f, 0.47f, 0.52f};
  bool fog = false;
  glm::vec3 fogColor{0.7f, 0.75f, 0.8f};
  float fogStart = 60.0f, fogEnd = 300.0f;
};

SceneLook LookOf(const SceneSnapshot& snapshot);

}  // namespace engine::desktop
