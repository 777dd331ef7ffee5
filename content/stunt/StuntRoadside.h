#pragma once
// The stunt course dressed like the race tracks: the roadside plan laid along the course as if
// it were a straight road as wide as the catch fence, so every tree, rock and house stands
// clear of the decks, the pillars and the fence below.
#include "content/stunt/StuntCourseLayout.h"
#include "content/track/TrackLayout.h"

namespace mt::content {

/// The straight road the roadside plan dresses: along the course from the catch fence's start to
/// its end, as wide as it, with the start where the truck starts and the finish at the finish.
TrackLayout StuntRoadsideLayout(const StuntCourseLayout& course);

}  // namespace mt::content
