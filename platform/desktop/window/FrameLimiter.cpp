/*
 * Paces frames by adding one period to a stored deadline, not to the wake-up time, so oversleeping
 * does not add up.
 */
#include "platform/desktop/window/FrameLimiter.h"

#include <thread>

namespace engine::desktop {

void FrameLimiter::Wait(int framesPerSecond) {
  const auto now = std::chrono::steady_clock::now();
  if (framesPerSecond <= 0) {
    due_ = now;
    return;
  }
  const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(1.0 / framesPerSecond));
  // At 50 fps, a call more than 20 ms after the last deadline returns at once.
  if (due_ + period < now) due_ = now;  // late: no catching up
  else {
    due_ += period;
    std::this_thread::sleep_until(due_);
  }
}

}  // namespace engine::desktop
