#pragma once
// A front end's drawing without a visible window: each frame is rendered into a fixed-size
// offscreen framebuffer (1280x720 unless asked otherwise) and its time recorded. Plugs into any
// loop as FrameHooks -- RunHeadless for profiling laps with rendering, or a test stepping
// Engine::RunFrame by hand and reading the pixels back.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "platform/core/Engine.h"
#include "platform/desktop/FrameStats.h"

namespace engine::desktop {

class GlWindow;
class RenderTarget;
class FrameRenderer;
struct RenderStats;

class OffscreenRenderer : public FrameHooks {
 public:
  /// nullptr (and `error` says why) when no OpenGL 3.3 context can be made.
  static std::unique_ptr<OffscreenRenderer> Create(int width, int height, std::string& error);
  ~OffscreenRenderer() override;

  void Render(Engine& engine) override;

  int width() const { return width_; }
  int height() const { return height_; }
  /// The last frame drawn, RGBA8, rows from the top (waits for the driver to finish it).
  std::vector<std::uint8_t> ReadPixels() const;
  FrameStats stats() const { return times_.Summary(); }
  void ResetStats();
  const RenderStats& renderStats() const;
  float uiScale = 1.0f;

 private:
  OffscreenRenderer(std::unique_ptr<GlWindow> window, int width, int height);

  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<RenderTarget> target_;
  std::unique_ptr<FrameRenderer> renderer_;
  int width_, height_;
  FrameTimes times_;
  std::optional<std::chrono::steady_clock::time_point> lastFrame_;  // when the last frame was seen finished
  GLsync inFlight_ = nullptr;  // the last frame handed to the driver
};

}  // namespace engine::desktop
