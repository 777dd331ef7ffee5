#pragma once
// What the menu's controls call with an argument: the routines of the menu manager and of the
// screen switcher, by the names the HUD files call them.
#include "content/hud/RoutineHudCalls.h"

namespace mt {
class MainMenuManager;
class MenuScreens;
}  // namespace mt

namespace mt::content {

HudRoutines<MainMenuManager> MenuHudRoutines();
HudRoutines<MenuScreens> MenuScreenRoutines();

}  // namespace mt::content
