/*
 * Resamples a list of points at an even step and answers questions about places along the result.
 * The constructor fills the samples, step and length first and the curvature last, because
 * CurvatureAt reads the samples and the step. At blends between neighbouring samples and
 * MaxCurvature goes through it, while DistanceTo and NearestS scan the samples themselves, so
 * their precision is limited by the step.
 */
#include "content/track/Centerline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mt::content {

float YawOf(const glm::vec2& d) { return glm::degrees(std::atan2(d.x, d.y)); }

Centerline::Centerline(const std::vector<glm::vec2>& points, bool closed, float step)
    : closed_(closed), step_(step) {
  std::vector<glm::vec2> pts = points;
  if (closed && !pts.empty()) pts.push_back(pts.front());
  std::vector<float> cumulative(pts.size(), 0.0f);
  for (std::size_t i = 1; i < pts.size(); ++i) cumulative[i] = cumulative[i - 1] + glm::length(pts[i] - pts[i - 1]);
  const float total = cumulative.empty() ? 0.0f : cumulative.back();

  // Even samples; a loop gets a whole number of steps so its last sample meets the first.
  const int count = closed ? std::max(3, int(std::lround(total / step))) : std::max(2, int(total / step) + 1);
  // A loop stretches the step to fit, so 100.4 m at step 1 becomes 100 steps of 1.004 m. An open
  // line keeps its step and drops the rest: 10.5 m at step 2 gives six samples and a length of 10.
  const float h = closed ? total / float(count) : step;
  step_ = h;
  // Since s only grows, seg never has to go back, and one pass over the points serves all samples.
  std::size_t seg = 0;
  for (int i = 0; i < count; ++i) {
    const float s = std::min(h * float(i), total);
    while (seg + 2 < pts.size() && cumulative[seg + 1] < s) ++seg;
    const float span = cumulative[seg + 1] - cumulative[seg];
    // Repeated points make a segment of zero length, which must not be divided by.
    const float t = span > 0.0f ? (s - cumulative[seg]) / span : 0.0f;
    samples_.push_back(glm::mix(pts[seg], pts[seg + 1], t));
  }
  length_ = closed ? total : h * float(count - 1);

  curvature_.resize(samples_.size());
  for (int i = 0; i < int(samples_.size()); ++i) curvature_[i] = CurvatureAt(i);
}

float Centerline::Wrap(float s) const {
  if (closed_) {
    s = std::fmod(s, length_);
    return s < 0.0f ? s + length_ : s;
  }
  return std::clamp(s, 0.0f, length_);
}

float Centerline::CurvatureAt(int i) const {
  const int n = int(samples_.size());
  if (!closed_ && (i == 0 || i == n - 1)) return 0.0f;
  const glm::vec2 a = samples_[(i - 1 + n) % n], b = samples_[i], c = samples_[(i + 1) % n];
  const glm::vec2 d1 = glm::normalize(b - a), d2 = glm::normalize(c - b);
  // Positive when the line bends towards its right (clockwise seen from above).
  const float cross = d1.y * d2.x - d1.x * d2.y;
  const float angle = std::atan2(cross, glm::dot(d1, d2));
  // Turning angle over distance is 1 / radius: 0.1 radians over a 2 m step gives 0.05, a 20 m
  // radius.
  return angle / step_;
}

TrackFrame Centerline::At(float s) const {
  const int n = int(samples_.size());
  const float ws = Wrap(s);
  const float f = ws / step_;
  // At the very end of an open line the cap picks the last pair with t = 1, which gives exactly
  // the last sample.
  int i = std::min(int(f), closed_ ? n - 1 : n - 2);
  const float t = f - float(i);
  const glm::vec2 a = samples_[i], b = samples_[(i + 1) % n];
  const glm::vec2 p = glm::mix(a, b, t);
  const glm::vec2 dir = glm::normalize(b - a);

  TrackFrame frame;
  frame.s = ws;
  frame.position = {p.x, 0.0f, p.y};
  frame.forward = {dir.x, 0.0f, dir.y};
  frame.right = {dir.y, 0.0f, -dir.x};
  frame.yaw = YawOf(dir);
  frame.curvature = glm::mix(curvature_[i], curvature_[(i + 1) % n], t);
  return frame;
}

float Centerline::MaxCurvature(float s0, float s1) const {
  float worst = 0.0f;
  for (float s = s0; s <= s1; s += step_) worst = std::max(worst, std::abs(At(s).curvature));
  return worst;
}

float Centerline::DistanceTo(const glm::vec2& p) const {
  float best = std::numeric_limits<float>::max();
  for (const glm::vec2& q : samples_) best = std::min(best, glm::dot(p - q, p - q));
  return std::sqrt(best);
}

float Centerline::NearestS(const glm::vec2& p) const {
  float best = std::numeric_limits<float>::max();
  std::size_t at = 0;
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    const float d = glm::dot(p - samples_[i], p - samples_[i]);
    // The strict comparison keeps the earliest of equally near samples.
    if (d < best) best = d, at = i;
  }
  return float(at) * step_;
}

}  // namespace mt::content
