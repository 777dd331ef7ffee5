#pragma once
// Frame times of a run, for profiling: the whole frame (game logic, physics and drawing) and the
// drawing alone.
#include <vector>

namespace engine::desktop {

struct FrameStats {
  int frames = 0;
  double framesPerSecond = 0.0;  // frames over the wall time they took
  double medianFrameMs = 0.0;
  double medianRenderMs = 0.0;
};

class FrameTimes {
 public:
  void Add(double frameSeconds, double renderSeconds);
  FrameStats Summary() const;
  void Clear();

 private:
  std::vector<double> frames_, renders_;
};

}  // namespace engine::desktop
