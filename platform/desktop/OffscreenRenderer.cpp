#include "platform/desktop/OffscreenRenderer.h"

#include <utility>

#include "platform/desktop/gl/RenderTarget.h"
#include "platform/desktop/render/FrameRenderer.h"
#include "platform/desktop/window/GlWindow.h"

namespace engine::desktop {

namespace {

// Blocks until the driver has done everything queued before `fence`, then lets it go.
void WaitAndDelete(GLsync fence) {
  while (glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, 1'000'000'000) == GL_TIMEOUT_EXPIRED) {
  }
  glDeleteSync(fence);
}

}  // namespace

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height, std::string& error) {
  WindowRequest request;
  request.hidden = true;
  request.width = width;
  request.height = height;
  auto window = GlWindow::Open(request, error);
  if (!window) return nullptr;
  try {
    auto made = std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(std::move(window), width, height));
    if (!made->target_->complete()) {
      error = "the driver cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " framebuffer";
      return nullptr;
    }
    return made;
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
}

OffscreenRenderer::OffscreenRenderer(std::unique_ptr<GlWindow> window, int width, int height)
    : window_(std::move(window)),
      target_(std::make_unique<RenderTarget>(width, height)),
      renderer_(std::make_unique<FrameRenderer>()),
      width_(target_->width()),
      height_(target_->height()) {}

// The GL objects go before the context that owns them.
OffscreenRenderer::~OffscreenRenderer() {
  if (inFlight_) WaitAndDelete(inFlight_);
  renderer_.reset();
  target_.reset();
}

// One frame stays in flight, as a window's swap chain keeps one: the driver draws this frame
// while the game builds the next, and only the frame before this one must be finished by now.
// A software rasteriser's threads then shade one frame while this thread queues the next,
// instead of each waiting for the other. A frame counts once it is finished, and a frame's time
// is the gap between two finished frames.
void OffscreenRenderer::Render(Engine& engine) {
  const auto start = std::chrono::steady_clock::now();
  renderer_->Draw(engine, target_->framebuffer(), width_, height_, uiScale, UiHighlight{});
  GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  GLsync previous = std::exchange(inFlight_, drawn);
  if (!previous) return;
  WaitAndDelete(previous);
  const auto end = std::chrono::steady_clock::now();
  if (lastFrame_) times_.Add(std::chrono::duration<double>(end - *lastFrame_).count(),
                             std::chrono::duration<double>(end - start).count());
  lastFrame_ = end;
}

std::vector<std::uint8_t> OffscreenRenderer::ReadPixels() const {
  return desktop::ReadPixels(target_->framebuffer(), width_, height_);
}

void OffscreenRenderer::ResetStats() {
  times_.Clear();
  lastFrame_.reset();
}

const RenderStats& OffscreenRenderer::renderStats() const { return renderer_->stats(); }

}  // namespace engine::desktop
