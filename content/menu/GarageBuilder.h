#pragma once
// The garage of the menu scene: a showroom with a turning ramp under a key light, the race and
// combat trucks standing on it (the same truck models and shared materials as in the events),
// the camera, and the garage lists of the menu manager (trucks, palette, tyres).
#include <filesystem>

#include "content/menu/MenuData.h"

namespace engine {
class Scene;
}
namespace mt {
class MainMenuManager;
}

namespace mt::content {

/// Builds the showroom and fills the manager's truck lists, palettes and tyre textures.
void BuildGarage(engine::Scene& scene, MainMenuManager& menu, const MenuData& data,
                 const std::filesystem::path& vehiclesDir);

}  // namespace mt::content
