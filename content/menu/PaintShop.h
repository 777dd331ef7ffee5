#pragma once
// The paint shop of the garage, once its HUD file is built: the swatches in the palette's
// colours, the decal buttons showing the decals, the prices, the colour picker with its painted
// bars, and the paint sample beside the ramp that wears the material the picker paints.
#include "content/hud/HudBuilder.h"
#include "content/menu/MenuData.h"

namespace mt {
class MainMenuManager;
}

namespace mt::content {

/// A widget of `file` missing, or without the part it needs, is a ContentError naming both.
void BuildPaintShop(engine::Scene& scene, const HudFile& garage, const MenuData& data, MainMenuManager& menu);

}  // namespace mt::content
