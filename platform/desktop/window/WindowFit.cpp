/*
 * Scales a wanted window size down, shape kept, until it fits the usable area together with its
 * frame.
 */
#include "platform/desktop/window/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace engine::desktop {
namespace {

constexpr glm::ivec2 kSmallest{320, 200};

}  // namespace

glm::ivec2 FitWindow(glm::ivec2 wanted, glm::ivec2 usable, const WindowFrame& frame) {
  if (usable.x <= 0 || usable.y <= 0 || wanted.x <= 0 || wanted.y <= 0) return wanted;
  const glm::ivec2 room{usable.x - frame.left - frame.right, usable.y - frame.top - frame.bottom};
  if (wanted.x <= room.x && wanted.y <= room.y) return wanted;
  // Wanted 1600x1200 in a room of 1000x600: the smaller of 0.625 and 0.5 wins, giving 800x600.
  const double scale = std::min(double(room.x) / wanted.x, double(room.y) / wanted.y);
  const glm::ivec2 fitted{int(std::floor(wanted.x * scale)), int(std::floor(wanted.y * scale))};
  return glm::max(fitted, kSmallest);
}

}  // namespace engine::desktop
