#pragma once
// The centre lines of the three track shapes, drawn from a seed.
#include <memory>

#include "content/track/Centerline.h"
#include "content/track/TrackRandom.h"

namespace mt::content {

/// Sharpest bends allowed: the computer driver takes them near 100 km/h.
inline constexpr float kMinRadiusOpen = 110.0f;
inline constexpr float kMinRadiusLoop = 85.0f;
/// Open routes never turn further than this from their first heading, so they cannot cross.
inline constexpr float kMaxHeadingDegrees = 60.0f;
inline constexpr float kLineStep = 2.0f;

/// A winding route of `total` metres, straight for its first `straightStart` and its last
/// `total - straightEnd` metres (the grid and the finish).
std::shared_ptr<const Centerline> MakeOpenLine(float total, float straightStart, float straightEnd, TrackRandom& rng);
/// A closed circuit of about `lapLength` metres; s = 0 lies on its straightest part.
std::shared_ptr<const Centerline> MakeLoopLine(float lapLength, TrackRandom& rng);
/// A straight strip of `total` metres.
std::shared_ptr<const Centerline> MakeStripLine(float total, TrackRandom& rng);

}  // namespace mt::content
