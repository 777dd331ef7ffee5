#pragma once
// Holds the loop to a frame rate when vsync does not: sleeps until the next frame is due.
#include <chrono>

namespace engine::desktop {

class FrameLimiter {
 public:
  /// Waits until 1/fps after the previous frame (no wait for fps <= 0). A frame that ran late
  /// starts the count afresh instead of hurrying the next ones.
  void Wait(int framesPerSecond);

 private:
  std::chrono::steady_clock::time_point due_{};
};

}  // namespace engine::desktop
