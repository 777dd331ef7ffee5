#pragma once
// Each truck's materials, shared by every scene of a run: the garage model and the event model
// of a truck wear the same body, decal and tyre materials, so a repaint in the garage shows in
// the next event without the event reading any paint setting. The garage is the only place that
// puts the saved look on them; until it does they wear the truck's own style.
#include <memory>

#include "content/trucks/TruckStyle.h"
#include "platform/scene/Material.h"

namespace mt::content {

struct TruckMaterials {
  std::shared_ptr<engine::Material> body;   // paint; "_DecalTex" takes mud
  std::shared_ptr<engine::Material> decal;  // the sticker on the body's flanks: its texture, tinted by its colour
  std::shared_ptr<engine::Material> trim;   // frame, fenders, bars, hubs
  std::shared_ptr<engine::Material> glass;
  std::shared_ptr<engine::Material> lights;
  std::shared_ptr<engine::Material> accent; // stripes in the decal colour
  std::shared_ptr<engine::Material> tyre;   // "_DecalTex" shows mud
};

/// The materials of the truck `style.file`, made on first use and kept for the whole run.
const TruckMaterials& SharedTruckMaterials(const TruckStyle& style);
/// Puts every truck's materials made so far back to the truck's own style (a fresh run of the
/// program, for tests); the material objects stay the same.
void ResetTruckMaterials();

}  // namespace mt::content
