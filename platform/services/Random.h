#pragma once
// Uniform random integers for the game, seedable so a run can be repeated (--seed).
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  static Random FromEntropy() { return Random((std::uint64_t(std::random_device{}()) << 32) ^ std::random_device{}()); }

  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  /// A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  /// A uniform float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
