#pragma once
// One frame as the player sees it: the scene's cameras, then its UI on top.
#include <epoxy/gl.h>

#include "platform/desktop/render/SceneRenderer.h"
#include "platform/desktop/ui/UiRenderer.h"

namespace engine {
class Engine;
}

namespace engine::desktop {

class FrameRenderer {
 public:
  /// Draws the active scene of `engine` into `framebuffer` (`width` x `height` pixels), with the
  /// notice for the player that is due, if any.
  void Draw(Engine& engine, GLuint framebuffer, int width, int height, float uiScale, const UiHighlight& highlight);

  SceneRenderer& scene() { return scene_; }
  const RenderStats& stats() const { return scene_.stats(); }

 private:
  SceneRenderer scene_;
  UiRenderer ui_;
};

}  // namespace engine::desktop
