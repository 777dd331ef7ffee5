#include "content/track/TrackShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace mt::content {
namespace {

constexpr float kTau = 6.28318531f;

float Smoothstep(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3.0f - 2.0f * x);
}

/// Turns the points about the origin and moves their bounding box's middle onto it.
void RotateAndCentre(std::vector<glm::vec2>& pts, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  glm::vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (glm::vec2& p : pts) {
    p = {c * p.x - s * p.y, s * p.x + c * p.y};
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  const glm::vec2 mid = 0.5f * (lo + hi);
  for (glm::vec2& p : pts) p -= mid;
}

struct Wave {
  float amplitude, period, phase;
};

}  // namespace

std::shared_ptr<const Centerline> MakeOpenLine(float total, float straightStart, float straightEnd, TrackRandom& rng) {
  // The curvature is a sum of three waves faded in after the start straight and out before the
  // finish straight; bounding the sum of amplitudes bounds the curvature everywhere.
  std::vector<Wave> waves = {{rng.Range(0.3f, 1.0f), rng.Range(600.0f, 1000.0f), rng.Range(0.0f, kTau)},
                             {rng.Range(0.3f, 1.0f), rng.Range(300.0f, 500.0f), rng.Range(0.0f, kTau)},
                             {rng.Range(0.2f, 0.8f), rng.Range(160.0f, 260.0f), rng.Range(0.0f, kTau)}};
  float sum = 0.0f;
  for (const Wave& w : waves) sum += w.amplitude;
  const float budget = rng.Range(0.75f, 1.0f) / kMinRadiusOpen;
  for (Wave& w : waves) w.amplitude *= budget / sum;
  const float turn = rng.Range(0.0f, kTau);
  const float fade = 80.0f;
  const float h = 1.0f;

  // Winding too far from the first heading could bring the route back onto itself: soften the
  // waves until it stays within the limit (the same seed always takes the same steps).
  for (int attempt = 0; attempt < 40; ++attempt) {
    std::vector<glm::vec2> pts{{0.0f, 0.0f}};
    float heading = 0.0f, worst = 0.0f;
    for (float s = 0.0f; s < total; s += h) {
      const float window = Smoothstep((s - straightStart) / fade) * Smoothstep((straightEnd - s) / fade);
      float k = 0.0f;
      for (const Wave& w : waves) k += w.amplitude * std::cos(kTau * s / w.period + w.phase);
      heading += window * k * h;
      worst = std::max(worst, std::abs(heading));
      pts.push_back(pts.back() + h * glm::vec2(std::sin(heading), std::cos(heading)));
    }
    if (glm::degrees(worst) <= kMaxHeadingDegrees) {
      RotateAndCentre(pts, turn);
      return std::make_shared<const Centerline>(pts, false, kLineStep);
    }
    for (Wave& w : waves) w.amplitude *= 0.85f;
  }
  return MakeStripLine(total, rng);  // waves faded to nothing: a straight route
}

std::shared_ptr<const Centerline> MakeLoopLine(float lapLength, TrackRandom& rng) {
  // A wobbly circle r(phi) = 1 + sum a_k cos(k phi + p_k): star-shaped, so it never crosses
  // itself; scaled to the lap length, then softened until no bend is sharper than allowed.
  std::vector<Wave> harmonics;
  for (int k = 2; k <= 4; ++k) harmonics.push_back({rng.Range(0.02f, 0.16f), float(k), rng.Range(0.0f, kTau)});
  const bool clockwise = rng.Unit() < 0.5f;
  const float turn = rng.Range(0.0f, kTau);
  constexpr int kPoints = 1440;

  std::shared_ptr<const Centerline> line;
  for (int attempt = 0; attempt < 40; ++attempt) {
    std::vector<glm::vec2> pts;
    for (int i = 0; i < kPoints; ++i) {
      const float phi = kTau * float(i) / float(kPoints) * (clockwise ? 1.0f : -1.0f);
      float r = 1.0f;
      for (const Wave& w : harmonics) r += w.amplitude * std::cos(w.period * phi + w.phase);
      pts.emplace_back(r * std::sin(phi), r * std::cos(phi));
    }
    float perimeter = 0.0f;
    for (int i = 0; i < kPoints; ++i) perimeter += glm::length(pts[(i + 1) % kPoints] - pts[i]);
    for (glm::vec2& p : pts) p *= lapLength / perimeter;
    RotateAndCentre(pts, turn);
    line = std::make_shared<const Centerline>(pts, true, kLineStep);
    if (line->MaxCurvature() <= 1.0f / kMinRadiusLoop) break;
    for (Wave& w : harmonics) w.amplitude *= 0.8f;
  }

  // Start on the straightest stretch: the grid stands on its first hundred metres.
  float bestS = 0.0f, bestK = std::numeric_limits<float>::max();
  for (float s = 0.0f; s < line->length(); s += 10.0f) {
    const float k = line->MaxCurvature(s - 20.0f, s + 120.0f);
    if (k < bestK) bestK = k, bestS = s;
  }
  std::vector<glm::vec2> shifted;
  for (float s = 0.0f; s < line->length() - 0.5f * kLineStep; s += kLineStep) {
    const glm::vec3 p = line->At(bestS + s).position;
    shifted.emplace_back(p.x, p.z);
  }
  return std::make_shared<const Centerline>(shifted, true, kLineStep);
}

std::shared_ptr<const Centerline> MakeStripLine(float total, TrackRandom& rng) {
  std::vector<glm::vec2> pts = {{0.0f, 0.0f}, {0.0f, total}};
  RotateAndCentre(pts, rng.Range(0.0f, kTau));
  return std::make_shared<const Centerline>(pts, false, kLineStep);
}

}  // namespace mt::content
