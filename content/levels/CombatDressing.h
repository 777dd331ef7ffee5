#pragma once
// What an armed event adds to a generated track: shield pickups beside the missile crates, and
// explosive barrels at the road's edge beside the mines, which the weapons can burn and blow up.
#include "content/track/TrackLayout.h"

namespace mt {
class LevelData;
}

namespace mt::content {

/// Dresses the level's track (built under its level object) for its combat event.
void DressCombatLevel(LevelData& level, const TrackLayout& layout);

}  // namespace mt::content
