#pragma once
// Keeps settings.toml in step with the game: whatever the settings panel changes (the screen
// settings on the engine, the bindings, dead zone and rumble on the input state) is written to
// the file at once, and the screen changes are handed to the front end to apply.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/desktop/settings/DesktopSettings.h"

namespace engine {
class Engine;
}

namespace engine::desktop {

class SettingsKeeper {
 public:
  /// `saved`: what the file holds; changes are counted from the engine's and input's state now.
  SettingsKeeper(DesktopSettings saved, std::filesystem::path file, const Engine& engine);

  /// Saves what changed since the last call; the new screen settings when they changed.
  std::optional<ScreenSettings> Update(const Engine& engine);
  /// The settings as last saved (or read).
  const DesktopSettings& settings() const { return settings_; }

 private:
  DesktopSettings settings_;
  std::filesystem::path file_;
  std::uint32_t screenVersion_;
  std::uint32_t inputVersion_;
};

}  // namespace engine::desktop
