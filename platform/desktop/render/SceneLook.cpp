#include "platform/desktop/render/SceneLook.h"

#include "platform/scene/RenderSettings.h"

namespace engine::desktop {

SceneLook LookOf(const SceneSnapshot& snapshot) {
  SceneLook look;
  look.sun = snapshot.sun;
  if (const RenderSettings* s = snapshot.settings) {
    look.ambient = s->ambientLight;
    look.fog = s->fog;
    look.fogColor = s->fogColor;
    look.fogStart = s->fogStart;
    look.fogEnd = std::max(s->fogEnd, s->fogStart + 0.01f);
  }
  return look;
}

}  // namespace engine::desktop
