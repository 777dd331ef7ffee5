#pragma once
// The location fields of the gameplay manager: per location the sky, ground and road, mountain,
// interchange and tree textures, plus the palette, the mountain ground textures and the mud.
#include "content/locations/LocationStyle.h"
#include "content/locations/SceneryKit.h"

namespace mt {
class GManger;
class Stunt_gManager;
}

namespace mt::content {

/// Sets every location field of `gm` and the shared scenery materials it swaps (from `kit`).
void SetLocationFields(GManger& gm, const LocationTable& locations, const SceneryKit& kit);
/// The same fields of the stunt manager (it has no mud, ramp or mountain-ground fields).
void SetLocationFields(Stunt_gManager& gm, const LocationTable& locations, const SceneryKit& kit);

/// The scene's stored look (autumn) of the shared scenery objects; the stored sky is skybox[3].
struct StoredLook {
  std::shared_ptr<engine::Material> mountain, interchange;
};
StoredLook MakeStoredLook(const LocationTable& locations);

}  // namespace mt::content
