#pragma once
// The weapon shop of the garage, once its HUD file is built: the five records from the weapon
// file with their names in every language and the widgets of their buttons, the hint lines per
// language, the ammunition price and the menu's muzzle flash.
#include "content/common/Texts.h"
#include "content/hud/HudBuilder.h"
#include "content/weapons/WeaponFile.h"

namespace mt {
class MainMenuManager;
}

namespace mt::content {

/// A widget of `garage` missing, or of another kind, is a ContentError naming the file and it.
void BuildWeaponShop(engine::Scene& scene, const HudFile& garage, const WeaponFile& weapons, const TextTable& texts,
                     MainMenuManager& menu);

}  // namespace mt::content
