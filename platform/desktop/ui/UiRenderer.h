#pragma once
// Draws the scene's UI over the 3D view: keeps the Dear ImGui context the draw lists come from
// and the GL side that draws them.
#include <string_view>
#include <vector>

#include "platform/desktop/ui/DrawListRenderer.h"
#include "platform/desktop/ui/UiLayout.h"
#include "platform/desktop/ui/UiPainter.h"

struct ImGuiContext;

namespace engine::desktop {

class GpuCache;

class UiRenderer {
 public:
  UiRenderer();
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  /// Draws `nodes` over the bound framebuffer (`mapping.pixels` in size), and over them `notice`
  /// for the player when it is not empty.
  void Draw(const std::vector<UiNode>& nodes, const CanvasMapping& mapping, const UiHighlight& highlight,
            GpuCache& cache, std::string_view notice = {});
  /// The font atlas of this GL context (the 3D labels draw with it too).
  const GpuTexture& fontTexture() { return drawer_.fontTexture(); }

 private:
  ImGuiContext* context_ = nullptr;
  DrawListRenderer drawer_;
};

}  // namespace engine::desktop
