#pragma once
// What the stunt scene's HUD controls call with an argument: the stunt manager's routines.
#include "content/hud/RoutineHudCalls.h"

namespace mt {
class Stunt_gManager;
}  // namespace mt

namespace mt::content {

HudRoutines<Stunt_gManager> StuntHudRoutines();

}  // namespace mt::content
