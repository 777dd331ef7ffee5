#pragma once
// What the command line says about a desktop run; the app wires its flags into this.
#include <filesystem>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/desktop/settings/DesktopSettings.h"

namespace engine::desktop {

struct DesktopOptions {
  /// --windowed / --fullscreen for this run (the settings file keeps its own choice).
  std::optional<WindowMode> windowMode;
  /// --screensize WxH: the window's size, or the fullscreen display mode wanted.
  std::optional<glm::ivec2> screenSize;
  /// With screenshotAt: write the frame drawn when game time reaches it, then quit (status 0).
  std::filesystem::path screenshotPath;
  std::optional<double> screenshotAt;
  /// The settings file; empty for $XDG_CONFIG_HOME/monster-truck/settings.toml.
  std::filesystem::path settingsFile;
};

/// "1280x720" -> {1280, 720}; nullopt unless both are whole numbers from 320x200 to 16384.
std::optional<glm::ivec2> ParseScreenSize(std::string_view text);

}  // namespace engine::desktop
