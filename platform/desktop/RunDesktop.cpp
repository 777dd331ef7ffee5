/*
 * Loads the settings, opens a window, builds the front end on it, then steps the engine in real
 * time until the engine or the front end asks to stop. Command-line choices win over the saved
 * video settings when the window is requested. A failure to get a window or renderer returns
 * before the loop starts.
 */
#include "platform/desktop/RunDesktop.h"

#include <algorithm>
#include <chrono>
#include <iostream>

#include "platform/core/Engine.h"
#include "platform/desktop/DesktopFrontEnd.h"
#include "platform/desktop/capture/Screenshot.h"
#include "platform/desktop/window/GlWindow.h"

namespace engine::desktop {

int RunDesktop(Engine& engine, const DesktopOptions& options, const AfterFrame& afterFrame) {
  const std::filesystem::path settingsFile = options.settingsFile.empty() ? DefaultSettingsFile() : options.settingsFile;
  DesktopSettings settings = LoadSettings(settingsFile);
  ApplySettings(settings, engine);

  WindowRequest request;
  request.mode = options.windowMode.value_or(settings.video.mode);
  request.width = options.screenSize ? options.screenSize->x : settings.video.width;
  request.height = options.screenSize ? options.screenSize->y : settings.video.height;
  request.vsync = settings.video.vsync;
  std::string error;
  std::unique_ptr<GlWindow> window = GlWindow::Open(request, error);
  if (!window) {
    std::cerr << "monster-truck: " << error << "\n";
    return kExitNoDisplay;
  }
  // This run's size and mode; the settings file keeps its own unless the player changes them.
  ScreenSettings running = settings.video;
  running.mode = request.mode;
  running.width = request.width;
  running.height = request.height;
  engine.screen().Set(running);

  // Declared after the window it draws in, so it is destroyed first, while that window still
  // exists.
  std::unique_ptr<DesktopFrontEnd> frontEnd;
  try {
    frontEnd = std::make_unique<DesktopFrontEnd>(*window, settings, settingsFile, engine, options);
  } catch (const std::exception& e) {
    std::cerr << "monster-truck: the renderer could not start: " << e.what() << "\n";
    return kExitNoDisplay;
  }

  // The back buffer still holds the frame until it is shown.
  const FrameWriter writeFrame = [&window](const std::filesystem::path& file, std::string& why) {
    const glm::ivec2 size = window->drawableSize();
    // Framebuffer 0 is the window's own, so the writer has to run before Present.
    return WriteScreenshot(file, 0, size.x, size.y, why);
  };
  // The first scene is loaded before the clock starts, so loading time does not count towards the
  // first step.
  engine.ApplyPendingLoad();
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  while (!engine.quitRequested() && !frontEnd->closeRequested()) {
    const Clock::time_point now = Clock::now();
    // A stall (a window drag, a debugger) must not come back as one giant step.
    const double seconds = std::clamp(std::chrono::duration<double>(now - last).count(), 0.0, 0.25);
    last = now;
    engine.RunFrame(seconds, frontEnd.get());
    if (afterFrame) afterFrame(engine, writeFrame);
    frontEnd->Present();
  }
  return frontEnd->screenshotFailed() ? 1 : 0;
}

}  // namespace engine::desktop
