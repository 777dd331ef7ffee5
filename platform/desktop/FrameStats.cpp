/*
 * Collects paired whole-frame and drawing times in seconds, and reduces them on request to a frame
 * count, an average rate and two medians in milliseconds.
 */
#include "platform/desktop/FrameStats.h"

#include <algorithm>
#include <numeric>

namespace engine::desktop {
namespace {

// Takes a copy because nth_element reorders it. An even count yields the upper middle value: four
// entries pick index 2.
double MedianMs(std::vector<double> v) {
  if (v.empty()) return 0.0;
  const auto mid = v.begin() + std::ptrdiff_t(v.size() / 2);
  std::nth_element(v.begin(), mid, v.end());
  return *mid * 1000.0;
}

}  // namespace

void FrameTimes::Add(double frameSeconds, double renderSeconds) {
  frames_.push_back(frameSeconds);
  renders_.push_back(renderSeconds);
}

FrameStats FrameTimes::Summary() const {
  FrameStats s;
  s.frames = int(frames_.size());
  const double total = std::accumulate(frames_.begin(), frames_.end(), 0.0);
  s.framesPerSecond = total > 0.0 ? double(frames_.size()) / total : 0.0;
  s.medianFrameMs = MedianMs(frames_);
  s.medianRenderMs = MedianMs(renders_);
  return s;
}

void FrameTimes::Clear() {
  frames_.clear();
  renders_.clear();
}

}  // namespace engine::desktop
