#include "platform/services/Random.h"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Rejection sampling by hand: the standard distributions may differ between library versions,
  // and a seeded run must replay the same everywhere.
  const std::uint64_t span = std::uint64_t(std::int64_t(maxExclusive) - minInclusive);
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t draw;
  do draw = engine_();
  while (draw >= limit);
  return int(std::int64_t(minInclusive) + std::int64_t(draw % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  const double unit = double(engine_() >> 11) * (1.0 / 9007199254740992.0);  // [0, 1)
  return float(minInclusive + (maxInclusive - minInclusive) * unit);
}

}  // namespace engine
