/*
 * Picks engine indices by ascending level limits, so the order of tests matters: 40 fails the 39
 * test and gets {1, 0}.
 */
#include "combat/EnemySpeedRules.h"

namespace mt {

std::optional<EngineStep> EnemyEngineStep(int level) {
  if (level < 36) return std::nullopt;
  if (level <= 39) return EngineStep{0, 0};
  if (level <= 42) return EngineStep{1, 0};
  if (level <= 46) return EngineStep{2, 1};
  return EngineStep{3, 1};
}

}  // namespace mt
