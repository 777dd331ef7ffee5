#pragma once
// The HUD fields of the gameplay scene's managers, one table per manager: the field of each
// widget the code needs, bound to the widget of that name in its HUD file (data/hud). Every widget named
// in a table must be in its file with its kind; a missing or wrong one is a ContentError naming
// the file and the widget.
#include <string>
#include <vector>

#include "content/hud/HudBuilder.h"
#include "content/hud/HudFields.h"

namespace mt {
class GManger;
class LapTimeManager;
class AudioManager;
}  // namespace mt

namespace mt::content {

const std::vector<HudField<GManger>>& GMangerHudFields();
const std::vector<HudField<LapTimeManager>>& LapTimeManagerHudFields();
const std::vector<HudField<AudioManager>>& AudioManagerHudFields();

struct HudTargets {
  GManger& gm;
  LapTimeManager& clock;
  AudioManager& audio;
};

/// The HUD files of the gameplay scene, by stem (data/hud/<stem>.json).
const std::vector<std::string>& GameplayHudFiles();
/// The widget names the tables expect in the file of that stem.
std::vector<std::string> ExpectedWidgets(const std::string& stem);
/// Binds the fields of every table that live in `made` (built from data/hud/<stem>.json).
void BindHud(const std::string& stem, const HudFile& made, HudTargets targets);

}  // namespace mt::content
