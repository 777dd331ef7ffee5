#pragma once
// The truck templates of the stunt scene: the race trucks of the menu's list, each carrying the
// stunt rules (StuntPlayer) instead of the race bookkeeping.
#include <filesystem>

namespace mt {
class Stunt_gManager;
}

namespace mt::content {

/// Fills gm.raceCars in the order of the menu's race truck list.
void BuildStuntTruckTemplates(Stunt_gManager& gm, const std::filesystem::path& vehiclesDir);

}  // namespace mt::content
