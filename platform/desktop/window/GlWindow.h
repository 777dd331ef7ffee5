#pragma once
// The game's window and its OpenGL 3.3 core context: windowed, fullscreen or borderless
// fullscreen, vsync on or off, sized in screen coordinates and drawn in (HiDPI) pixels.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/desktop/settings/DesktopSettings.h"
#include "platform/desktop/window/SdlVideo.h"

struct SDL_Window;

namespace engine::desktop {

struct WindowRequest {
  std::string title = "Monster Truck";
  WindowMode mode = WindowMode::Windowed;
  int width = 1280;
  int height = 720;
  bool vsync = true;
  bool hidden = false;  // offscreen rendering: a context without a window on screen
};

class GlWindow {
 public:
  /// Opens the window and makes its context current; nullptr (and `error` says why) when there
  /// is no display, no window, or no OpenGL 3.3. A first window is fitted like SetMode's.
  static std::unique_ptr<GlWindow> Open(const WindowRequest& request, std::string& error);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* sdl() const { return window_; }
  /// Size of the framebuffer in pixels (larger than the window on HiDPI screens).
  glm::ivec2 drawableSize() const;
  /// Size in screen coordinates (what mouse and touch positions are measured in).
  glm::ivec2 windowSize() const;
  WindowMode mode() const { return mode_; }
  /// Switches mode; a windowed window takes `width` x `height` (shrunk to fit the display's
  /// usable area, title bar and all), exclusive fullscreen the display mode closest to it.
  void SetMode(WindowMode mode, int width, int height);
  void SetVsync(bool on);
  /// Refresh rate of the window's display in Hz (60 when it is not known).
  int refreshRate() const;
  /// Shows the frame drawn; where nothing is shown, waits until the driver has drawn it.
  void Swap();

 private:
  GlWindow(std::unique_ptr<SdlVideo> video, SDL_Window* window, void* context, WindowMode mode);
  /// Sizes the window to `width` x `height`, or as much of it as fits the usable area, centred.
  void PlaceWindowed(int width, int height);

  std::unique_ptr<SdlVideo> video_;
  SDL_Window* window_;
  void* context_;
  WindowMode mode_;
  bool presents_ = false;  // frames reach a screen (not offscreen, not hidden)
};

}  // namespace engine::desktop
