#pragma once
// What the gameplay scene's HUD controls call with an argument: the race manager's routines.
#include "content/hud/RoutineHudCalls.h"

namespace mt {
class GManger;
}  // namespace mt

namespace mt::content {

HudRoutines<GManger> GameplayHudRoutines();

}  // namespace mt::content
