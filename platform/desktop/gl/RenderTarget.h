#pragma once
// An offscreen colour + depth framebuffer (profiling, tests, screenshots of a fixed size), and
// reading pixels back from whichever framebuffer is bound.
#include <cstdint>
#include <vector>

#include <epoxy/gl.h>

namespace engine::desktop {

class RenderTarget {
 public:
  RenderTarget(int width, int height);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  GLuint framebuffer() const { return fbo_; }
  /// False when the driver would not make it.
  bool complete() const { return complete_; }

 private:
  int width_, height_;
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  bool complete_ = false;
};

/// RGBA8 pixels of the bound read framebuffer, rows from the top (image order).
std::vector<std::uint8_t> ReadPixels(GLuint framebuffer, int width, int height);

}  // namespace engine::desktop
