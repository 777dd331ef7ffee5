#pragma once
// The level buttons of the menu, made from the game's level and stunt course files into the grid
// groups of the menu's HUD files: one button with its lock per level, wired to choose the level
// and go on to the garage.
#include <map>
#include <string>

#include "content/common/UiSprites.h"
#include "content/hud/HudCalls.h"
#include "content/levels/LevelFiles.h"
#include "content/stunt/StuntCourseFiles.h"

namespace engine {
class GameObject;
}
namespace mt {
class MainMenuManager;
}

namespace mt::content {

struct LevelListSources {
  const LevelTable& levels;
  const std::vector<StuntCourseEntry>& stuntCourses;
  bool stuntPlayable;   // the stunt scene is part of this build
};

/// Fills the seven level lists of `menu` with buttons made in the grids named in `widgets`
/// ("SprintGrid", "LapGrid", "CheckpointGrid", "CombatGrid", "StuntGrid", "XtremeRaceGrid",
/// "XtremeQualifyGrid"). A missing grid is a ContentError naming `file`.
void BuildLevelLists(MainMenuManager& menu, const std::map<std::string, engine::GameObject*>& widgets,
                     const std::filesystem::path& file, const LevelListSources& sources, const HudCalls& calls,
                     const UiSprites& sprites);

}  // namespace mt::content
