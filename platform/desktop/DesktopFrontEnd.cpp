/*
 * Connects the window, input, UI, sound and pads to the engine's frame. PollInput gathers the
 * events into events_ and the shared InputState, applies window keys and changed settings, then
 * works the UI and decides whether to pause or go back. Render draws and takes any screenshot due,
 * and Present then swaps and holds the frame rate. screen_ remembers the settings last applied, so
 * KeepSettings passes on only the differences.
 */
#include "platform/desktop/DesktopFrontEnd.h"

#include <SDL.h>

#include <utility>

#include "platform/core/Log.h"
#include "platform/desktop/capture/Screenshot.h"
#include "platform/desktop/input/SceneRoutines.h"
#include "platform/desktop/input/SdlEvents.h"
#include "platform/desktop/window/GlWindow.h"
#include "platform/input/InputState.h"

namespace engine::desktop {

// The fullscreen toggle needs a mode to switch to, so a saved Windowed becomes Borderless here and
// other modes are kept.
DesktopFrontEnd::DesktopFrontEnd(GlWindow& window, const DesktopSettings& saved, std::filesystem::path settingsFile,
                                 const Engine& engine, const DesktopOptions& options)
    : window_(window),
      keeper_(saved, std::move(settingsFile), engine),
      screen_(engine.screen().settings()),
      pauseOnFocusLoss_(saved.input.pauseOnFocusLoss),
      fullscreenKind_(saved.video.mode == WindowMode::Windowed ? WindowMode::Borderless : saved.video.mode),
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
  // The pads see each event first; only those they do not handle are translated.
  while (SDL_PollEvent(&e))
    if (!pads_.Handle(e, input, events_.padLost)) TranslateEvent(e, context, input, events_);
  // Replayed in order, so the last position and button state win. A Move leaves the button as it
  // was.
  for (const PointerEvent& p : events_.pointers) {
    if (p.id != PointerEvent::kMouse) continue;
    input.SetPointer(p.pixel);
    if (p.kind != PointerEvent::Kind::Move) input.SetPointerDown(p.kind == PointerEvent::Kind::Down);
  }
  // Runs after the whole batch is read, so a press that came in with the focus loss is released
  // too.
  if (events_.focusLost) {
    input.ReleaseAll();
    navigator_.ReleaseAll();
  }
  input.Resolve();
  close_ = close_ || events_.quit;
  HandleWindowKeys(engine);
  KeepSettings(engine);

  Scene* scene = engine.activeScene();
  // Window keys and settings are handled above this point, so they work without a scene and during
  // a rebinding.
  if (!scene) return;
  // A rebinding waits for the next key: it must not also move the focus or leave the panel.
  if (input.capturing()) return;
  const bool driving = DrivingNow(*scene);
  const CanvasMapping mapping = MapCanvas(window_.drawableSize().x, window_.drawableSize().y, screen_.uiScale);
  // Takes real time, which keeps running in a menu that holds the time scale at 0.
  navigator_.Update(CollectUi(*scene, mapping), mapping, events_, input, !driving, engine.time().unscaledDeltaTime());
  // Checked after Update, which can begin or end editing; SDL is called only when its state
  // differs.
  if (navigator_.editingText() != bool(SDL_IsTextInputActive()))
    navigator_.editingText() ? SDL_StartTextInput() : SDL_StopTextInput();
  PauseIfAsked(engine, *scene, driving);
}

// `driving` was read before the navigator ran, so a key is judged by the state it was pressed in.
// At time scale 0 a lost focus or pad does not call PauseGame again.
void DesktopFrontEnd::PauseIfAsked(Engine& engine, Scene& scene, bool driving) {
  const InputState& input = InputState::Get();
  const bool running = engine.time().timeScale() > 0.0f;
  // Leaving the window, or losing the pad, mid-event: the event waits for the player.
  if (running && ((events_.focusLost && pauseOnFocusLoss_) || events_.padLost)) {
    CallSceneRoutine(scene, "PauseGame");
    return;
  }
  if (navigator_.editingText()) return;
  if (driving && input.pressed(Action::Pause)) CallSceneRoutine(scene, "PauseGame");
  else if (!driving && (input.pressed(Action::MenuBack) || input.pressed(Action::Pause))) GoBack(scene);
}

void DesktopFrontEnd::HandleWindowKeys(Engine& engine) {
  if (events_.toggleFullscreen) {
    ScreenSettings next = engine.screen().settings();
    // Only the engine's settings change here; KeepSettings, called next, applies them to the
    // window.
    next.mode = window_.mode() == WindowMode::Windowed ? fullscreenKind_ : WindowMode::Windowed;
    engine.screen().Set(next);
  }
  // Held until Capture, which runs once the frame is drawn.
  if (events_.screenshot) screenshotAsked_ = true;
}

void DesktopFrontEnd::KeepSettings(const Engine& engine) {
  const std::optional<ScreenSettings> changed = keeper_.Update(engine);
  if (!changed) return;
  const ScreenSettings before = std::exchange(screen_, *changed);
  // Remembered so the toggle returns to the fullscreen kind last used.
  if (screen_.mode != WindowMode::Windowed) fullscreenKind_ = screen_.mode;
  // SetMode is limited to mode or size changes, so a new UI scale alone leaves the window
  // untouched.
  if (before.mode != screen_.mode || before.width != screen_.width || before.height != screen_.height)
    window_.SetMode(screen_.mode, screen_.width, screen_.height);
  if (before.vsync != screen_.vsync) window_.SetVsync(screen_.vsync);
}

void DesktopFrontEnd::Render(Engine& engine) {
  const glm::ivec2 size = window_.drawableSize();
  renderer_.Draw(engine, 0, size.x, size.y, screen_.uiScale, navigator_.highlight());
  // Must follow Draw and precede the swap in Present, after which the back buffer's contents are
  // undefined.
  Capture(engine, size);
  mixer_.Update(engine.activeScene());
  pads_.PlayRumble(InputState::Get());
}

void DesktopFrontEnd::Capture(Engine& engine, glm::ivec2 size) {
  // The small tolerance accepts a clock that rounding left just short: for 2.0, a time of
  // 1.9999999999 counts.
  const bool timed = screenshotAt_ && engine.time().time() >= *screenshotAt_ - 1e-9;
  if (!timed && !screenshotAsked_) return;
  screenshotAsked_ = false;
  // When a timed and a requested screenshot meet in one frame, a single file is written, to the
  // timed path.
  const std::filesystem::path file = timed ? screenshotPath_ : NextScreenshotFile(ScreenshotFolder());
  std::string error;
  if (WriteScreenshot(file, 0, size.x, size.y, error)) log::Info("screenshot: ", file.string());
  else log::Warn("screenshot failed: ", error);
  // Clearing the time makes this happen once, and the run quits even if writing failed;
  // screenshotFailed_ keeps the outcome.
  if (timed) {
    screenshotFailed_ = !error.empty();
    screenshotAt_.reset();
    engine.Quit();
  }
}

void DesktopFrontEnd::Present() {
  window_.Swap();
  // A negative cap follows the display: without vsync the limiter gets the window's refresh rate.
  // Other values pass through unchanged.
  const int cap = FramesPerSecond(screen_.frameCap);
  // With vsync the swap already waits for the display.
  limiter_.Wait(cap < 0 ? (screen_.vsync ? 0 : window_.refreshRate()) : cap);
}

}  // namespace engine::desktop
