#pragma once
// The middle line of a track, resampled to an even step, with the frame (position, forward,
// right, yaw, curvature) at any distance along it. Tracks are flat: y is 0 everywhere.
#include <vector>

#include <glm/glm.hpp>

namespace mt::content {

struct TrackFrame {
  float s = 0.0f;
  glm::vec3 position{0.0f};
  glm::vec3 forward{0, 0, 1};
  glm::vec3 right{1, 0, 0};
  float yaw = 0.0f;        // degrees, engine convention (+ turns forward towards right)
  float curvature = 0.0f;  // 1 / radius, signed (+ bends right)
};

class Centerline {
 public:
  /// Points in the XZ plane (x, z); they are resampled to `step` metres.
  Centerline(const std::vector<glm::vec2>& points, bool closed, float step);

  float length() const { return length_; }
  bool closed() const { return closed_; }
  float step() const { return step_; }
  const std::vector<glm::vec2>& samples() const { return samples_; }

  /// The frame at distance `s`: wrapped on a loop, clamped on an open line.
  TrackFrame At(float s) const;
  /// Largest |curvature| over [s0, s1] (wrapping on a loop).
  float MaxCurvature(float s0, float s1) const;
  /// Largest |curvature| anywhere.
  float MaxCurvature() const { return MaxCurvature(0.0f, length_); }
  /// Distance from a point to the nearest sample.
  float DistanceTo(const glm::vec2& p) const;
  /// Distance along the line (wrapped on a loop) of the nearest sample to a point.
  float NearestS(const glm::vec2& p) const;

 private:
  float Wrap(float s) const;
  float CurvatureAt(int i) const;

  std::vector<glm::vec2> samples_;
  std::vector<float> curvature_;
  bool closed_;
  float step_;
  float length_ = 0.0f;
};

/// Yaw in degrees of a direction in the XZ plane.
float YawOf(const glm::vec2& direction);

}  // namespace mt::content
