/*
 * Sorts SDL events into two places: held keys go to the input state, while pointers, text and
 * one-off requests go to the frame's events. Mouse and finger positions are brought to the same
 * framebuffer pixels. Whether a text field is being edited decides if a key press counts as typing
 * or as control.
 */
#include "platform/desktop/input/SdlEvents.h"

#include "platform/input/InputState.h"

namespace engine::desktop {
namespace {

// SDL gives mouse positions in window units, which differ from pixels on high-density displays: x
// = 100 in a window 1280 wide with 2560 pixels becomes 200.
glm::vec2 MousePixel(const EventContext& c, int x, int y) {
  return glm::vec2(float(x), float(y)) * c.drawablePixels / c.windowSize;
}

void Key(const SDL_KeyboardEvent& k, bool down, const EventContext& c, InputState& state, FrameEvents& out) {
  const SDL_Scancode code = k.keysym.scancode;
  if (!down) {
    state.SetKey(engine::Key(code), false);  // always, so nothing stays held after typing
    return;
  }
  // Tested before text editing, so Alt+Enter does not submit the field. Repeats are swallowed, or
  // holding the keys would ask for the toggle again and again.
  if ((code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) && (k.keysym.mod & KMOD_ALT)) {
    if (!k.repeat) out.toggleFullscreen = true;
    return;
  }
  if (code == SDL_SCANCODE_F12) {
    if (!k.repeat) out.screenshot = true;
    return;
  }
  if (c.editingText) {
    // Repeats count here, so a held backspace keeps deleting. Characters come separately, as
    // SDL_TEXTINPUT.
    if (code == SDL_SCANCODE_BACKSPACE) out.edits.push_back({});
    else if (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) out.submitText = true;
    else if (code == SDL_SCANCODE_ESCAPE) out.cancelText = true;
    return;
  }
  if (!k.repeat && code < kKeyCodeCount) state.SetKey(engine::Key(code), true);
}

}  // namespace

void TranslateEvent(const SDL_Event& e, const EventContext& c, InputState& state, FrameEvents& out) {
  switch (e.type) {
    case SDL_QUIT: out.quit = true; break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.focusLost = true;
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) out.quit = true;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: Key(e.key, e.type == SDL_KEYDOWN, c, state, out); break;
    case SDL_TEXTINPUT:
      // An edit with empty text means a backspace, so an empty input must not be passed on.
      if (c.editingText && e.text.text[0]) out.edits.push_back({e.text.text});
      break;
    // Fingers come as finger events; SDL's mouse copies of them would count every tap twice.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        out.pointers.push_back({e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                                PointerEvent::kMouse, MousePixel(c, e.button.x, e.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        out.pointers.push_back({PointerEvent::Kind::Move, PointerEvent::kMouse, MousePixel(c, e.motion.x, e.motion.y)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      const auto kind = e.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                        : e.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                 : PointerEvent::Kind::Move;
      // Finger positions are fractions of the window, so the drawable size alone scales them: 0.5
      // of 1920 is 960.
      out.pointers.push_back({kind, std::int64_t(e.tfinger.fingerId), glm::vec2(e.tfinger.x, e.tfinger.y) * c.drawablePixels});
      break;
    }
    default: break;
  }
}

}  // namespace engine::desktop
