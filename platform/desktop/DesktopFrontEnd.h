#pragma once
// The desktop front end inside the engine's frame: at the start of a frame it reads the window's
// events into the input state and works the UI; after the game's hooks it draws the scene and
// its UI, plays the sound, rumbles the pads and takes the screenshots asked for.
#include <filesystem>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/audio/Mixer.h"
#include "platform/desktop/input/FrameEvents.h"
#include "platform/desktop/input/SdlPads.h"
#include "platform/desktop/render/FrameRenderer.h"
#include "platform/desktop/settings/DesktopSettings.h"
#include "platform/desktop/settings/SettingsKeeper.h"
#include "platform/desktop/ui/UiNavigator.h"
#include "platform/desktop/window/FrameLimiter.h"

namespace engine::desktop {

class GlWindow;

class DesktopFrontEnd : public FrameHooks {
 public:
  /// `saved`: what the settings file holds; the engine's screen settings are this run's.
  DesktopFrontEnd(GlWindow& window, const DesktopSettings& saved, std::filesystem::path settingsFile,
                  const Engine& engine, const DesktopOptions& options);

  void PollInput(Engine& engine) override;
  void Render(Engine& engine) override;
  /// Shows the frame and holds the frame-rate cap; called after each Engine::RunFrame.
  void Present();

  /// The window was closed.
  bool closeRequested() const { return close_; }
  /// The screenshot the command line asked for could not be written.
  bool screenshotFailed() const { return screenshotFailed_; }

 private:
  void HandleWindowKeys(Engine& engine);
  void PauseIfAsked(Engine& engine, Scene& scene, bool driving);
  /// Saves the settings the game changed and applies the screen ones to the window.
  void KeepSettings(const Engine& engine);
  void Capture(Engine& engine, glm::ivec2 size);

  GlWindow& window_;
  SettingsKeeper keeper_;
  ScreenSettings screen_;  // as applied to the window
  bool pauseOnFocusLoss_;
  WindowMode fullscreenKind_;
  std::optional<double> screenshotAt_;
  std::filesystem::path screenshotPath_;

  SdlPads pads_;
  Mixer mixer_;
  FrameRenderer renderer_;
  UiNavigator navigator_;
  FrameEvents events_;
  FrameLimiter limiter_;
  bool screenshotAsked_ = false;
  bool screenshotFailed_ = false;
  bool close_ = false;
};

}  // namespace engine::desktop
