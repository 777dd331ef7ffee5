#pragma once
// Which widget of which HUD file each manager field is bound to: the field of the same name.
// Every name listed here must be in its file; a missing one is a ContentError naming the file.
#include <string>
#include <vector>

#include "content/hud/HudBuilder.h"

namespace mt {
class GManger;
class LapTimeManager;
class AudioManager;
}  // namespace mt

namespace mt::content {

struct HudTargets {
  GManger& gm;
  LapTimeManager& clock;
  AudioManager& audio;
};

/// The HUD files of the gameplay scene, by stem (data/hud/<stem>.json).
const std::vector<std::string>& GameplayHudFiles();
/// The widget names the code expects in the file of that stem.
std::vector<std::string> ExpectedWidgets(const std::string& stem);
/// Binds every expected widget of `made` (built from data/hud/<stem>.json) to its field.
void BindHud(const std::string& stem, const HudFile& made, HudTargets targets);

}  // namespace mt::content
