#pragma once
// How hard the enemies drive on each combat level: which of a template's engine torque and top
// speed choices they take. The combat levels follow the race levels (index 36 on).
#include <optional>

namespace mt {

struct EngineStep {
  int torque = 0;    // index into the template's torque choices, 0..3
  int topSpeed = 0;  // index into its top speed choices, 0..1
};

/// The engine step of zero-based level `level`; nothing below the combat levels, where the
/// template keeps its own engine.
std::optional<EngineStep> EnemyEngineStep(int level);

}  // namespace mt
