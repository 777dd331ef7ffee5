#pragma once
// The desktop game's own settings: video, input and the game's web addresses, kept in
// $XDG_CONFIG_HOME/monster-truck/settings.toml (~/.config/... when unset). Read at start; a file
// that does not parse, or a value that makes no sense, is reported in the log and the default
// stands. Written again whenever a setting changes.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/input/Bindings.h"
#include "platform/services/ScreenSettings.h"

namespace engine {
class Engine;
}

namespace engine::desktop {

// The screen settings are the engine's (the game's settings panel edits them).
using ::engine::FrameCap;
using ::engine::GraphicsQuality;
using ::engine::WindowMode;
using VideoSettings = ::engine::ScreenSettings;

struct InputSettings {
  Bindings bindings = Bindings::Defaults();
  float deadZone = 0.2f;
  bool rumble = true;
  /// Losing the window's focus pauses a running event.
  bool pauseOnFocusLoss = true;

  friend bool operator==(const InputSettings&, const InputSettings&) = default;
};

/// The addresses the game may open; empty means the button opens nothing.
struct AddressSettings {
  std::string storePage, privacyPolicy, socialPage;

  friend bool operator==(const AddressSettings&, const AddressSettings&) = default;
};

struct DesktopSettings {
  VideoSettings video;
  InputSettings input;
  AddressSettings addresses;

  friend bool operator==(const DesktopSettings&, const DesktopSettings&) = default;
};

std::filesystem::path DefaultSettingsFile();

/// The settings in `file`; defaults when it does not exist. Problems go to the log.
DesktopSettings LoadSettings(const std::filesystem::path& file);
/// Writes the settings (through a temporary file, so a crash leaves the old file whole).
/// False, with a log line, when the file could not be written.
bool SaveSettings(const std::filesystem::path& file, const DesktopSettings& settings);

/// Hands the screen settings to the engine, the input settings to the input state and the
/// addresses to the engine's address book.
void ApplySettings(const DesktopSettings& settings, Engine& engine);
/// The input settings as the input state holds them now (the game may have rebound keys).
InputSettings CurrentInputSettings(bool pauseOnFocusLoss);

/// The graphics quality a settings file or the command line names ("low", "medium", "high").
std::optional<GraphicsQuality> QualityNamed(std::string_view name);
/// Frames per second of a cap; 0 for Off, -1 for Display.
int FramesPerSecond(FrameCap cap);

}  // namespace engine::desktop
