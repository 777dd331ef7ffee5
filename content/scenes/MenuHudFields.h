#pragma once
// The HUD fields of the menu scene's components, one table per component: the field of each
// widget the code needs, bound to the widget of that name in its HUD file (data/hud/menu_*.json).
// A widget named here that is missing from its file, or of another kind, is a ContentError
// naming the file and the widget.
#include <string>
#include <vector>

#include "content/hud/HudBuilder.h"
#include "content/hud/HudFields.h"

namespace mt {
class MainMenuManager;
class MenuScreens;
}  // namespace mt

namespace mt::content {

const std::vector<HudField<MainMenuManager>>& MainMenuManagerHudFields();
const std::vector<HudField<MenuScreens>>& MenuScreensHudFields();

/// The HUD files of the menu scene, by stem (data/hud/<stem>.json).
const std::vector<std::string>& MenuHudFiles();
/// The widget names the tables expect in the file of that stem.
std::vector<std::string> ExpectedMenuWidgets(const std::string& stem);
/// Binds the fields of both tables that live in `made` (built from data/hud/<stem>.json).
void BindMenuHud(const std::string& stem, const HudFile& made, MainMenuManager& menu, MenuScreens& screens);

}  // namespace mt::content
