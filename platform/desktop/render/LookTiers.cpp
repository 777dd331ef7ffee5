#include "platform/desktop/render/LookTiers.h"

namespace engine::desktop {

LookBudget LookBudgetFor(int deviceTier, int qualityLevel) {
  // The lowest tier: soft blobs instead of a second pass over the trucks, only the lights
  // nearest the player (their own headlights), no highlights.
  if (deviceTier == 1) return {ShadowKind::Blobs, 0, 2, false, false};
  // The middle tier keeps the highlights and half the lamps but lays blobs too: on a software
  // rasteriser the map's lookup under the trucks is about a quarter of a race frame's work.
  if (deviceTier == 3) return {ShadowKind::Blobs, 0, 4, true, false};
  // A finer quality choice sharpens the shadows and lets the scenery throw them too.
  const bool finer = qualityLevel >= 1;
  return {ShadowKind::Map, finer ? 2048 : 1024, 8, true, finer};
}

}  // namespace engine::desktop
