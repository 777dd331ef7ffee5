#pragma once
// Seeded draws that give the same numbers on every compiler and standard library: std::mt19937's
// output sequence is fixed by the standard, the distributions on top of it are not.
#include <cstdint>
#include <random>

namespace mt::content {

class TrackRandom {
 public:
  explicit TrackRandom(std::uint32_t seed) : gen_(seed) {}
  /// Uniform in [0, 1).
  float Unit() { return float(gen_() >> 8) * (1.0f / 16777216.0f); }
  float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
  /// Uniform integer in [lo, hi].
  int Pick(int lo, int hi) { return lo + int(gen_() % std::uint32_t(hi - lo + 1)); }

 private:
  std::mt19937 gen_;
};

}  // namespace mt::content
