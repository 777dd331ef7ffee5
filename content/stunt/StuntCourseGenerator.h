#pragma once
// Turns a stunt course's numbers into its layout, the same on every run: the sections are put in
// an order drawn from the seed, every obstacle gets a run-up and a landing of plain deck, and the
// stunt objects stand beside the line so a careful truck passes them all.
#include "content/stunt/StuntCourseLayout.h"
#include "content/stunt/StuntCourseParams.h"

namespace mt::content {

StuntCourseLayout GenerateStuntCourse(const StuntCourseParams& params);

}  // namespace mt::content
