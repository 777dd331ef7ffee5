#pragma once
// What the player chose for the screen: window mode, size, vsync, frame cap, UI scale and the
// graphics quality. The game's settings panel edits them; the desktop front end applies every
// change at once and keeps it in its settings file; the renderer reads the quality.
#include <cstdint>

namespace engine {

enum class WindowMode { Windowed, Fullscreen, Borderless };

/// Frames per second the loop is held to when vsync does not already hold it.
enum class FrameCap { Off, Fps30, Fps60, Fps120, Fps144, Display };

/// How much the renderer draws: Low for the weakest machines, High for the most detail.
enum class GraphicsQuality { Low, Medium, High };

struct ScreenSettings {
  WindowMode mode = WindowMode::Windowed;
  int width = 1280;  // windowed size, in screen coordinates
  int height = 720;
  bool vsync = true;
  FrameCap frameCap = FrameCap::Display;
  float uiScale = 1.0f;  // 0.5..2, on top of fitting the 1280x720 canvas to the window
  GraphicsQuality quality = GraphicsQuality::High;

  friend bool operator==(const ScreenSettings&, const ScreenSettings&) = default;
};

/// Limits a hand-edited or stepped value may take.
inline constexpr float kMinUiScale = 0.5f;
inline constexpr float kMaxUiScale = 2.0f;

/// The screen settings of this run, with a counter the front end watches to apply changes.
class ScreenChoices {
 public:
  const ScreenSettings& settings() const { return settings_; }
  /// Replaces the settings; the version moves on only when something changed.
  void Set(const ScreenSettings& settings);
  /// Bumped by every change, so the front end knows to apply and save.
  std::uint32_t version() const { return version_; }

 private:
  ScreenSettings settings_;
  std::uint32_t version_ = 0;
};

}  // namespace engine
