#include "platform/desktop/window/GlWindow.h"

#include <malloc.h>

#include <SDL.h>
#include <epoxy/gl.h>

#include "platform/core/Log.h"
#include "platform/desktop/gl/DriverAllocations.h"
#include "platform/desktop/window/WindowFit.h"

namespace engine::desktop {
namespace {

// The window manager says what frame it puts round a new window a moment after the window
// appears; without a window manager there is none to wait for, and the wait runs out.
void AwaitFrame(SDL_Window* window) {
  const Uint64 giveUp = SDL_GetTicks64() + 300;
  int top = 0, left = 0, bottom = 0, right = 0;
  while (SDL_GetTicks64() < giveUp) {
    SDL_PumpEvents();
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return;  // never known here
    if (top || left || bottom || right) return;
    SDL_Delay(5);
  }
}

Uint32 FullscreenFlag(WindowMode mode) {
  switch (mode) {
    case WindowMode::Windowed: return 0;
    case WindowMode::Fullscreen: return SDL_WINDOW_FULLSCREEN;
    case WindowMode::Borderless: return SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  return 0;
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::Open(const WindowRequest& request, std::string& error) {
  if (!request.hidden && NoDisplayToShow()) {
    error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set (SDL_VIDEODRIVER=offscreen renders without one)";
    return nullptr;
  }
  // glibc raises its mmap threshold whenever a large block is freed, so that later blocks of that
  // size stay in the heap once freed. With the pixel buffers, textures and driver objects of a
  // GL front end coming and going, that keeps megabytes resident for good; a fixed threshold
  // hands them back.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  // Fixing that threshold also pins the heap's trim threshold at 128 KiB, and the software
  // rasteriser frees and takes back its per-frame bins in 64 KiB blocks: the heap top was
  // handed back and faulted in again, block by block, every frame. A few megabytes of slack at
  // the top end that; the top is still returned beyond them.
  mallopt(M_TRIM_THRESHOLD, 8 * 1024 * 1024);
  mallopt(M_TOP_PAD, 1024 * 1024);
  auto video = std::make_unique<SdlVideo>(!request.hidden);
  if (!video->ok()) {
    error = video->error();
    return nullptr;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (request.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
  if (!request.hidden) flags |= FullscreenFlag(request.mode);
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  {
    [[maybe_unused]] DriverAllocations driver;
    window = SDL_CreateWindow(request.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              std::max(request.width, 1), std::max(request.height, 1), flags);
    if (window) context = SDL_GL_CreateContext(window);
  }
  if (!window) {
    error = std::string("could not open a window: ") + SDL_GetError();
    return nullptr;
  }
  if (!context) {
    error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  if (epoxy_gl_version() < 33) {
    error = "OpenGL 3.3 is needed; the driver offers " + std::to_string(epoxy_gl_version() / 10) + "." +
            std::to_string(epoxy_gl_version() % 10);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    return nullptr;
  }
  auto made = std::unique_ptr<GlWindow>(new GlWindow(std::move(video), window, context, request.hidden ? WindowMode::Windowed : request.mode));
  made->presents_ = !request.hidden && SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") != 0;
  if (made->presents_ && request.mode == WindowMode::Windowed) {
    AwaitFrame(window);
    made->PlaceWindowed(request.width, request.height);
  }
  made->SetVsync(request.vsync && !request.hidden);
  log::Info("OpenGL ", reinterpret_cast<const char*>(glGetString(GL_VERSION)), " on ",
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return made;
}

GlWindow::GlWindow(std::unique_ptr<SdlVideo> video, SDL_Window* window, void* context, WindowMode mode)
    : video_(std::move(video)), window_(window), context_(context), mode_(mode) {}

GlWindow::~GlWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
}

glm::ivec2 GlWindow::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {std::max(w, 1), std::max(h, 1)};
}

glm::ivec2 GlWindow::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {std::max(w, 1), std::max(h, 1)};
}

void GlWindow::SetMode(WindowMode mode, int width, int height) {
  if (mode == WindowMode::Fullscreen) {
    SDL_DisplayMode wanted{};
    wanted.w = width;
    wanted.h = height;
    SDL_DisplayMode closest{};
    if (SDL_GetClosestDisplayMode(std::max(SDL_GetWindowDisplayIndex(window_), 0), &wanted, &closest))
      SDL_SetWindowDisplayMode(window_, &closest);
  }
  if (SDL_SetWindowFullscreen(window_, FullscreenFlag(mode)) != 0) {
    log::Warn("could not switch the window mode: ", SDL_GetError());
    return;
  }
  if (mode == WindowMode::Windowed) PlaceWindowed(width, height);
  mode_ = mode;
}

void GlWindow::PlaceWindowed(int width, int height) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &usable) != 0) usable = {};
  WindowFrame frame;
  if (SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) frame = {};
  const glm::ivec2 size = FitWindow({width, height}, {usable.w, usable.h}, frame);
  SDL_SetWindowSize(window_, size.x, size.y);
  if (usable.w <= 0 || usable.h <= 0) {
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    return;
  }
  // Frame and all, centred in the usable area: the title bar stays clear of a top panel.
  const int x = usable.x + frame.left + std::max(0, (usable.w - frame.left - frame.right - size.x) / 2);
  const int y = usable.y + frame.top + std::max(0, (usable.h - frame.top - frame.bottom - size.y) / 2);
  SDL_SetWindowPosition(window_, x, y);
}

void GlWindow::SetVsync(bool on) {
  // Adaptive vsync first (it tears rather than halves the rate when a frame is late).
  if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
  if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0) log::Debug("swap interval not supported: ", SDL_GetError());
}

int GlWindow::refreshRate() const {
  SDL_DisplayMode mode{};
  if (SDL_GetCurrentDisplayMode(std::max(SDL_GetWindowDisplayIndex(window_), 0), &mode) == 0 && mode.refresh_rate > 0)
    return mode.refresh_rate;
  return 60;
}

void GlWindow::Swap() {
  // Offscreen the window is a pbuffer, whose swap shows nothing and flushes nothing: the software
  // driver would queue frame after frame of draw calls (gigabytes within a race). Waiting for each
  // frame is what a visible window's swap does anyway.
  if (presents_) SDL_GL_SwapWindow(window_);
  else glFinish();
}

}  // namespace engine::desktop
