#pragma once
// What one frame's window events asked for, beyond the keys and pads the input state keeps:
// pointer presses for the UI and the on-screen pedals, typed text, and the front end's own keys.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine::desktop {

struct PointerEvent {
  enum class Kind { Down, Move, Up };
  static constexpr std::int64_t kMouse = -1;

  Kind kind = Kind::Down;
  std::int64_t id = kMouse;  // the mouse, or a finger
  glm::vec2 pixel{0.0f};     // framebuffer pixels from the top-left
};

/// One step of editing a text field: typed text, or a backspace.
struct TextEdit {
  std::string typed;  // empty for a backspace
};

struct FrameEvents {
  std::vector<PointerEvent> pointers;
  std::vector<TextEdit> edits;  // in the order they were made
  bool submitText = false;  // Enter while editing
  bool cancelText = false;  // Escape while editing
  bool quit = false;
  bool toggleFullscreen = false;  // Alt+Enter
  bool screenshot = false;        // F12
  bool focusLost = false;
  bool padLost = false;

  void Clear() { *this = FrameEvents(); }
};

}  // namespace engine::desktop
