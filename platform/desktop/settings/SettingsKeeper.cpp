/*
 * Compares the version counters of the engine's screen settings and the input state with those
 * last seen, and on a difference copies the changed part into one settings object and writes the
 * whole to disk.
 */
#include "platform/desktop/settings/SettingsKeeper.h"

#include "platform/core/Engine.h"
#include "platform/input/InputState.h"

namespace engine::desktop {

SettingsKeeper::SettingsKeeper(DesktopSettings saved, std::filesystem::path file, const Engine& engine)
    : settings_(std::move(saved)),
      file_(std::move(file)),
      screenVersion_(engine.screen().version()),
      inputVersion_(InputState::Get().settingsVersion()) {}

std::optional<ScreenSettings> SettingsKeeper::Update(const Engine& engine) {
  const bool screenChanged = engine.screen().version() != screenVersion_;
  const bool inputChanged = InputState::Get().settingsVersion() != inputVersion_;
  if (!screenChanged && !inputChanged) return std::nullopt;
  screenVersion_ = engine.screen().version();
  inputVersion_ = InputState::Get().settingsVersion();
  if (screenChanged) settings_.video = engine.screen().settings();
  if (inputChanged) settings_.input = CurrentInputSettings(settings_.input.pauseOnFocusLoss);
  SaveSettings(file_, settings_);
  // An input-only change is saved but returns nothing, so the caller is not told to apply screen
  // settings that stayed the same.
  if (!screenChanged) return std::nullopt;
  return settings_.video;
}

}  // namespace engine::desktop
