#pragma once
// A clip's mono samples at the sound device's rate and channel count (linear resampling; the
// game's clips are synthesised at their own rate), and reading a clip at a fractional position.
#include <cstdint>
#include <vector>

namespace engine {
struct AudioClip;
}

namespace engine::desktop {

std::vector<std::int16_t> ConvertClip(const AudioClip& clip, int deviceRate, int deviceChannels);

/// The clip's sample at `position` (in its own samples), linearly interpolated; `loop` wraps
/// the neighbour past the end to the start, so a looping clip has no seam.
float SampleAt(const AudioClip& clip, double position, bool loop);

}  // namespace engine::desktop
