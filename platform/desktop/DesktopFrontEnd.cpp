#include "platform/desktop/DesktopFrontEnd.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/desktop/capture/Screenshot.h"
#include "platform/desktop/input/SceneRoutines.h"
#include "platform/desktop/input/SdlEvents.h"
#include "platform/desktop/window/GlWindow.h"
#include "platform/input/InputState.h"

namespace engine::desktop {

DesktopFrontEnd::DesktopFrontEnd(GlWindow& window, const DesktopSettings& settings, std::filesystem::path settingsFile,
                                 const DesktopOptions& options)
    : window_(window),
      settings_(settings),
      settingsFile_(std::move(settingsFile)),
      savedInputVersion_(InputState::Get().settingsVersion()),
      fullscreenKind_(settings.video.mode == WindowMode::Windowed ? WindowMode::Borderless : settings.video.mode),
      screenshotAt_(options.screenshotAt),
      screenshotPath_(options.screenshotPath) {
  SDL_StopTextInput();  // SDL starts with text input on; only an edited text field wants it
}

void DesktopFrontEnd::PollInput(Engine& engine) {
  InputState& input = InputState::Get();
  input.BeginFrame();
  events_.Clear();
  const EventContext context{glm::vec2(window_.drawableSize()), glm::vec2(window_.windowSize()), navigator_.editingText()};
  SDL_Event e;
  while (SDL_PollEvent(&e))
    if (!pads_.Handle(e, input, events_.padLost)) TranslateEvent(e, context, input, events_);
  if (events_.focusLost) {
    input.ReleaseAll();
    navigator_.ReleaseAll();
  }
  input.Resolve();
  close_ = close_ || events_.quit;
  HandleWindowKeys();
  SaveIfInputChanged();

  Scene* scene = engine.activeScene();
  if (!scene) return;
  const bool driving = DrivingNow(*scene);
  const CanvasMapping mapping = MapCanvas(window_.drawableSize().x, window_.drawableSize().y, settings_.video.uiScale);
  navigator_.Update(CollectUi(*scene, mapping), mapping, events_, input, !driving, engine.time().unscaledDeltaTime());
  if (navigator_.editingText() != bool(SDL_IsTextInputActive()))
    navigator_.editingText() ? SDL_StartTextInput() : SDL_StopTextInput();
  PauseIfAsked(engine, *scene, driving);
}

void DesktopFrontEnd::PauseIfAsked(Engine& engine, Scene& scene, bool driving) {
  const InputState& input = InputState::Get();
  const bool running = engine.time().timeScale() > 0.0f;
  // Leaving the window, or losing the pad, mid-event: the event waits for the player.
  if (running && ((events_.focusLost && settings_.input.pauseOnFocusLoss) || events_.padLost)) {
    CallSceneRoutine(scene, "PauseGame");
    return;
  }
  if (navigator_.editingText()) return;
  if (driving && input.pressed(Action::Pause)) CallSceneRoutine(scene, "PauseGame");
  else if (!driving && (input.pressed(Action::MenuBack) || input.pressed(Action::Pause))) GoBack(scene);
}

void DesktopFrontEnd::HandleWindowKeys() {
  if (events_.toggleFullscreen) {
    const WindowMode next = window_.mode() == WindowMode::Windowed ? fullscreenKind_ : WindowMode::Windowed;
    window_.SetMode(next, settings_.video.width, settings_.video.height);
    settings_.video.mode = window_.mode();
    SaveSettings(settingsFile_, settings_);
  }
  if (events_.screenshot) screenshotAsked_ = true;
}

void DesktopFrontEnd::SaveIfInputChanged() {
  const InputState& input = InputState::Get();
  if (input.settingsVersion() == savedInputVersion_) return;
  savedInputVersion_ = input.settingsVersion();
  settings_.input = CurrentInputSettings(settings_.input.pauseOnFocusLoss);
  SaveSettings(settingsFile_, settings_);
}

void DesktopFrontEnd::Render(Engine& engine) {
  const glm::ivec2 size = window_.drawableSize();
  renderer_.Draw(engine, 0, size.x, size.y, settings_.video.uiScale, navigator_.highlight());
  Capture(engine, size);
  mixer_.Update(engine.activeScene());
  pads_.PlayRumble(InputState::Get());
}

void DesktopFrontEnd::Capture(Engine& engine, glm::ivec2 size) {
  const bool timed = screenshotAt_ && engine.time().time() >= *screenshotAt_ - 1e-9;
  if (!timed && !screenshotAsked_) return;
  screenshotAsked_ = false;
  const std::filesystem::path file = timed ? screenshotPath_ : NextScreenshotFile(ScreenshotFolder());
  std::string error;
  if (WriteScreenshot(file, 0, size.x, size.y, error)) log::Info("screenshot: ", file.string());
  else log::Warn("screenshot failed: ", error);
  if (timed) {
    screenshotFailed_ = !error.empty();
    screenshotAt_.reset();
    engine.Quit();
  }
}

void DesktopFrontEnd::Present() {
  window_.Swap();
  const int cap = FramesPerSecond(settings_.video.frameCap);
  // With vsync the swap already waits for the display.
  limiter_.Wait(cap < 0 ? (settings_.video.vsync ? 0 : window_.refreshRate()) : cap);
}

}  // namespace engine::desktop
