#pragma once
// How much of the merged scenery a camera draws at a distance: all of it near, a thinner and
// thinner spread of its pieces the deeper it stands in the fog or the smaller its pieces look,
// none where the fog hides it whole or past the quality's reach. The eye reads a far forest by
// its colour, which the fog makes; the hundredth tree in it adds vertices, not a picture.
#include "platform/desktop/render/SceneLook.h"

namespace engine::desktop {

/// The farthest (m) a camera draws merged scenery under `look`: the fog's end, or the quality's
/// reach when that is nearer or there is no fog.
float SceneryReach(const SceneLook& look);

/// The share (0..1) of a group of pieces to draw whose nearest point is `distance` m away, its
/// pieces about `pieceRadius` m across, where one metre one metre away covers
/// `pixelsPerMetre` pixels.
float SceneryShare(float distance, float pieceRadius, float pixelsPerMetre, const SceneLook& look);

}  // namespace engine::desktop
