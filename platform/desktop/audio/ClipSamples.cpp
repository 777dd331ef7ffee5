/*
 * Interpolates between neighbouring samples at a fractional position, and walks a whole clip that
 * way to produce interleaved 16-bit frames for the device.
 */
#include "platform/desktop/audio/ClipSamples.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Audio.h"

namespace engine::desktop {

float SampleAt(const AudioClip& clip, double position, bool loop) {
  const auto n = clip.Samples().size();
  if (n == 0 || position < 0.0) return 0.0f;
  const auto i = std::size_t(position);
  if (i >= n) return 0.0f;
  const float f = float(position - double(i));
  // At the last sample of a clip that does not loop, the neighbour is the sample itself, so the
  // value holds.
  const std::size_t next = i + 1 < n ? i + 1 : (loop ? 0 : i);
  return float(clip.Samples()[i]) + (float(clip.Samples()[next]) - float(clip.Samples()[i])) * f;
}

std::vector<std::int16_t> ConvertClip(const AudioClip& clip, int deviceRate, int deviceChannels) {
  std::vector<std::int16_t> out;
  if (clip.Samples().empty() || clip.sampleRate <= 0 || deviceRate <= 0 || deviceChannels <= 0) return out;
  // Clip samples per device frame: 22050 Hz on a 44100 Hz device gives 0.5, so 100 samples become
  // 200 frames.
  const double step = double(clip.sampleRate) / double(deviceRate);
  const auto frames = std::size_t(std::floor(double(clip.Samples().size()) / step));
  out.reserve(frames * std::size_t(deviceChannels));
  for (std::size_t f = 0; f < frames; ++f) {
    const auto s = std::int16_t(std::clamp(std::lround(SampleAt(clip, double(f) * step, false)), -32768L, 32767L));
    for (int c = 0; c < deviceChannels; ++c) out.push_back(s);
  }
  return out;
}

}  // namespace engine::desktop
