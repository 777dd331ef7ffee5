#pragma once
// How big a window may be: a window with its title bar and frame must fit the display's usable
// area (the screen less its panels), or its top or bottom ends up out of reach.
#include <glm/glm.hpp>

namespace engine::desktop {

/// The frame the window manager puts around a window, in screen coordinates.
struct WindowFrame {
  int top = 0, left = 0, bottom = 0, right = 0;
};

/// The size to open a window of `wanted` size at: `wanted` itself when it fits, with `frame`,
/// inside `usable`; else the largest size of the same shape that does (no smaller than 320x200).
/// An unknown usable area (zero or negative) leaves `wanted` as it is.
glm::ivec2 FitWindow(glm::ivec2 wanted, glm::ivec2 usable, const WindowFrame& frame);

}  // namespace engine::desktop
