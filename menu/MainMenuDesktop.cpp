// MainMenuManager: the desktop settings of the settings panel. The screen settings live on the
// engine and the pad settings on the input state; the desktop front end applies each change at
// once and writes it to its settings file, so it survives a restart.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "menu/MainMenuManager.h"
#include "menu/MenuWidgets.h"
#include "platform/core/Engine.h"
#include "platform/input/InputState.h"

namespace mt {
namespace {

/// The window sizes offered; a window larger than the screen is shrunk to fit by the front end.
constexpr std::array<glm::ivec2, 7> kResolutions{
    {{1024, 600}, {1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160}}};
constexpr float kUiScaleStep = 0.1f;
constexpr float kDeadZoneStep = 0.05f;

/// The offered size nearest to `width` x `height` (by area).
std::size_t NearestResolution(int width, int height) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < kResolutions.size(); ++i) {
    const auto area = [&](std::size_t k) { return std::abs(kResolutions[k].x * kResolutions[k].y - width * height); };
    if (area(i) < area(best)) best = i;
  }
  return best;
}

std::string Percent(float fraction) { return std::to_string(int(std::lround(fraction * 100.0f))) + "%"; }

/// The buttons of a choice: entry `chosen` in the selected look, the others in the normal one.
void MarkChoice(const std::vector<engine::Ref<engine::Image>>& buttons, int chosen, const std::shared_ptr<engine::Sprite>& normal,
                const std::shared_ptr<engine::Sprite>& selected) {
  for (std::size_t k = 0; k < buttons.size(); ++k)
    if (buttons[k]) buttons[k]->sprite = int(k) == chosen ? selected : normal;
}

/// Changes the engine's screen settings with `edit`.
template <class Edit>
void EditScreen(engine::Engine& engine, Edit edit) {
  engine::ScreenSettings next = engine.screen().settings();
  edit(next);
  engine.screen().Set(next);
}

}  // namespace

void MainMenuManager::SetDisplayMode(int mode) {
  if (!menu::SavedIndex(mode, 3, "display mode")) return;
  EditScreen(engine(), [&](engine::ScreenSettings& s) { s.mode = engine::WindowMode(mode); });
  ShowDesktopSettings();
}

void MainMenuManager::StepResolution(int step) {
  EditScreen(engine(), [&](engine::ScreenSettings& s) {
    const int k = std::clamp(int(NearestResolution(s.width, s.height)) + step, 0, int(kResolutions.size()) - 1);
    s.width = kResolutions[std::size_t(k)].x;
    s.height = kResolutions[std::size_t(k)].y;
  });
  ShowDesktopSettings();
}

void MainMenuManager::VsyncSwitched() {
  if (!vsyncToggle) return;
  EditScreen(engine(), [&](engine::ScreenSettings& s) { s.vsync = vsyncToggle->isOn(); });
}

void MainMenuManager::SetFrameCap(int cap) {
  if (!menu::SavedIndex(cap, 6, "frame cap")) return;
  EditScreen(engine(), [&](engine::ScreenSettings& s) { s.frameCap = engine::FrameCap(cap); });
  ShowDesktopSettings();
}

void MainMenuManager::StepUiScale(int step) {
  EditScreen(engine(), [&](engine::ScreenSettings& s) {
    // Whole tenths, so steps up and down meet again.
    s.uiScale = std::round((s.uiScale + float(step) * kUiScaleStep) * 10.0f) / 10.0f;
  });
  ShowDesktopSettings();
}

void MainMenuManager::SetQuality(int quality) {
  if (!menu::SavedIndex(quality, 3, "graphics quality")) return;
  EditScreen(engine(), [&](engine::ScreenSettings& s) { s.quality = engine::GraphicsQuality(quality); });
  ShowDesktopSettings();
}

void MainMenuManager::StepDeadZone(int step) {
  engine::InputState& input = engine::InputState::Get();
  input.setDeadZone(std::round((input.deadZone() + float(step) * kDeadZoneStep) * 20.0f) / 20.0f);
  ShowDesktopSettings();
}

void MainMenuManager::RumbleSwitched() {
  if (rumbleToggle) engine::InputState::Get().setRumbleEnabled(rumbleToggle->isOn());
}

void MainMenuManager::ShowDesktopSettings() {
  const engine::ScreenSettings& s = engine().screen().settings();
  MarkChoice(displayModeBtn, int(s.mode), btnorignalImg, btnclickimg);
  MarkChoice(frameCapBtn, int(s.frameCap), btnorignalImg, btnclickimg);
  MarkChoice(qualityBtn, int(s.quality), btnorignalImg, btnclickimg);
  menu::SetLabel(resolutionText, std::to_string(s.width) + " x " + std::to_string(s.height), "resolutionText");
  menu::SetLabel(uiScaleText, Percent(s.uiScale), "uiScaleText");
  const engine::InputState& input = engine::InputState::Get();
  menu::SetLabel(deadZoneText, Percent(input.deadZone()), "deadZoneText");
  if (vsyncToggle) vsyncToggle->SetOnWithoutNotify(s.vsync);
  if (rumbleToggle) rumbleToggle->SetOnWithoutNotify(input.rumbleEnabled());
  ShowBindings();
}

}  // namespace mt
