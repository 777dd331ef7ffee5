#pragma once
// The garage ramp's turn is the GarageTurntable: the menu's StopRampRot / StartRampRot switch it
// off and on. It turns by degrees per second, not per frame, so the ramp keeps its pace on a
// desktop whose frame rate is uncapped.
#include "menu/GarageTurntable.h"

namespace mt {

using RampRotation = GarageTurntable;

}  // namespace mt
