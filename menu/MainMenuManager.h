#pragma once
// The manager of the main menu and garage (scene 1). The values below live for the whole run
// of the program and carry the menu's choices into the event scenes; the menu's panels and
// routines arrive with the garage.
#include "platform/core/Component.h"

namespace mt {

class MainMenuManager : public engine::Component {
 public:
  /// Location chosen in the menu: 0 suburb, 1 snow, 2 desert, 3 autumn, 4 rain, 5 night.
  static inline int env = 0;
  /// The truck was repainted or given a decal: the next event's intro spins a full turn.
  static inline bool carmodified_check = false;
  /// Set by the gameplay scene when the player restarts or leaves an xtreme event.
  static inline int xtrememode = 0;
  /// The weapon last previewed in the weapon shop.
  static inline int weaponCounter = 0;
};

}  // namespace mt
