/*
 * Builds one ImGui frame per call from the UI nodes and hands the finished draw data to the GL
 * drawer. It has its own context, made current only while in use, so other ImGui code in the
 * process keeps its own.
 */
#include "platform/desktop/ui/UiRenderer.h"

#include <imgui.h>

#include "platform/desktop/ui/FontAtlas.h"
#include "platform/desktop/ui/NoticePainter.h"

namespace engine::desktop {
namespace {

// ImGui keeps its current context in a global: put back whichever was current before.
class ContextScope {
 public:
  explicit ContextScope(ImGuiContext* context) : previous_(ImGui::GetCurrentContext()) { ImGui::SetCurrentContext(context); }
  ~ContextScope() { ImGui::SetCurrentContext(previous_); }
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

 private:
  ImGuiContext* previous_;
};

}  // namespace

UiRenderer::UiRenderer() {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  // The context borrows the shared font atlas, so destroying the context does not free it.
  context_ = ImGui::CreateContext(&FontAtlas::Shared().atlas());
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no imgui.ini next to the game
  io.LogFilename = nullptr;
  ImGui::SetCurrentContext(previous);
}

UiRenderer::~UiRenderer() { ImGui::DestroyContext(context_); }

void UiRenderer::Draw(const std::vector<UiNode>& nodes, const CanvasMapping& mapping, const UiHighlight& highlight,
                      GpuCache& cache, std::string_view notice) {
  ContextScope scope(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(mapping.pixels.x, mapping.pixels.y);
  // A fixed step is enough: NewFrame wants a positive one, and nothing painted here depends on
  // ImGui's clock.
  io.DeltaTime = 1.0f / 60.0f;
  ImGui::NewFrame();
  // ImGui renders the background list before the foreground list, which puts the notice on top.
  PaintUi(*ImGui::GetBackgroundDrawList(), nodes, mapping, highlight, cache);
  PaintNotice(*ImGui::GetForegroundDrawList(), notice, mapping);
  ImGui::Render();
  drawer_.Draw(*ImGui::GetDrawData(), int(mapping.pixels.x), int(mapping.pixels.y));
}

}  // namespace engine::desktop
