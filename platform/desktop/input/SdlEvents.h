#pragma once
// Turns SDL's window, keyboard, mouse and touch events into the input state (keys) and the
// frame's events (pointers, typed text, the front end's own keys). While a text field is being
// edited the keyboard types instead of driving.
#include <glm/glm.hpp>

#include <SDL.h>

#include "platform/desktop/input/FrameEvents.h"

namespace engine {
class InputState;
}

namespace engine::desktop {

struct EventContext {
  glm::vec2 drawablePixels{1280, 720};
  glm::vec2 windowSize{1280, 720};  // screen coordinates, which mouse positions use
  bool editingText = false;
};

void TranslateEvent(const SDL_Event& event, const EventContext& context, InputState& state, FrameEvents& out);

}  // namespace engine::desktop
