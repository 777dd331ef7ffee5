#pragma once
// The HUD fields of the stunt scene's managers: the field of each widget the code needs, bound
// to the widget of that name in its HUD file (data/hud/stunt_*.json). Every widget named in a
// table must be in its file with its kind; a missing or wrong one is a ContentError naming the
// file and the widget.
#include <string>
#include <vector>

#include "content/hud/HudBuilder.h"
#include "content/hud/HudFields.h"

namespace mt {
class Stunt_gManager;
class AudioManager;
}  // namespace mt

namespace mt::content {

const std::vector<HudField<Stunt_gManager>>& StuntManagerHudFields();
const std::vector<HudField<AudioManager>>& StuntAudioHudFields();

/// The HUD files of the stunt scene, by stem (data/hud/<stem>.json).
const std::vector<std::string>& StuntHudFiles();
/// The widget names the tables expect in the file of that stem.
std::vector<std::string> StuntExpectedWidgets(const std::string& stem);
/// Binds the fields of both tables that live in `made` (built from data/hud/<stem>.json).
void BindStuntHud(const std::string& stem, const HudFile& made, Stunt_gManager& gm, AudioManager& audio);

}  // namespace mt::content
