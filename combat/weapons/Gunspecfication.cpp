/*
 * Turns the model five degrees per frame, a full circle every 72 frames.
 */
#include "combat/weapons/Gunspecfication.h"

#include "platform/core/Transform.h"

namespace mt {

void Gunspecfication::Update() { transform().Rotate({0.0f, kDegreesPerFrame, 0.0f}); }

}  // namespace mt
