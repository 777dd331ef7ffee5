#pragma once
// The burst of sparks a shot throws off a truck's body, so every hit reads at a glance.
#include "platform/core/Scene.h"

namespace mt {

/// Throws `sparks` (when set) on top of the truck of `self`; the burst is gone half a second later.
void ThrowHitSparks(engine::Component& self, const engine::ObjectTemplate& sparks);

}  // namespace mt
