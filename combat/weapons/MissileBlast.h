#pragma once
// How a missile ends, the player's or an enemy's: it is gone and its explosion stands where it
// was for 2 seconds.
#include "platform/core/Component.h"
#include "platform/core/Scene.h"

namespace mt {

/// Removes `missile`'s object and spawns `explosion` at its pose, gone 2 seconds later.
void BlowUp(engine::Component& missile, const engine::ObjectTemplate& explosion);

}  // namespace mt
