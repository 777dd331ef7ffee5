#pragma once
// The gameplay scene's manager as the combat actors see it: what the race actors see (armed
// trucks race too: laps, checkpoints, nitro, clocks), and what armed events add to it.
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "race/RaceEvents.h"

namespace mt {

class CombatEvents : public RaceEvents {
 public:
  /// Removes a destroyed barrel or mine 3 seconds later; the caller starts it on its own
  /// component, so the removal ends with the caller.
  virtual engine::Sequence destroybarrel(engine::Ref<engine::GameObject> weaPon) = 0;
};

}  // namespace mt
