/*
 * Settles the font atlas and the look budget first, then renders the scene into the target
 * framebuffer and lays the UI over it. Without an active scene the target is only cleared.
 */
#include "platform/desktop/render/FrameRenderer.h"

#include "platform/core/Engine.h"
#include "platform/desktop/ui/FontAtlas.h"
#include "platform/services/PlayerNotices.h"

namespace engine::desktop {

void FrameRenderer::Draw(Engine& engine, GLuint framebuffer, int width, int height, float uiScale,
                         const UiHighlight& highlight) {
  // Between frames, the only time the atlas may be rebuilt.
  FontAtlas::Shared().Use(engine.deviceTier() == 1 ? TextRasters::Light : TextRasters::Full);
  scene_.setBudget(LookBudgetFor(engine.deviceTier(), engine.qualityLevel(), engine.screen().settings().quality));
  Scene* active = engine.activeScene();
  if (!active) {
    // The clear is still needed here, or the framebuffer would keep showing its old contents.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  scene_.Render(*active, engine.time().deltaTime(), engine.time().time(), framebuffer, width, height,
                ui_.fontTexture());
  const CanvasMapping mapping = MapCanvas(width, height, uiScale);
  // The UI gets the scene renderer's cache, so both look their assets up in the same one.
  ui_.Draw(CollectUi(*active, mapping), mapping, highlight, scene_.cache(),
           engine.notices().Showing(engine.time().unscaledTime()));
}

}  // namespace engine::desktop
