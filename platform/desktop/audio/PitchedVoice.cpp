/*
 * Starts a looping carrier on a mixer channel and registers an effect that overwrites each buffer
 * with resampled clip data. The game thread passes pitch through an atomic and reads back an ended
 * flag; the read position stays with the audio thread. The shared state is heap-allocated, so the
 * pointer given to the mixer stays valid until the destructor halts the channel.
 */
#include "platform/desktop/audio/PitchedVoice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <SDL_mixer.h>

#include "platform/audio/Audio.h"
#include "platform/desktop/audio/ClipSamples.h"

namespace engine::desktop {
namespace {

// Runs on the audio thread: replaces the carrier's silence with the clip at the current pitch.
void Render(int /*channel*/, void* stream, int length, void* data) {
  auto& s = *static_cast<PitchedVoice::State*>(data);
  auto* out = static_cast<std::int16_t*>(stream);
  // Length is in bytes: 4096 bytes of 16-bit stereo are 1024 frames.
  const int frames = length / int(sizeof(std::int16_t)) / s.channels;
  // Pitch is read once per buffer. The lower bound keeps the step positive, so a clip still
  // advances at pitch 0.
  const double step = s.rateRatio * double(std::clamp(s.pitch.load(std::memory_order_relaxed), 0.05f, 8.0f));
  const auto size = double(s.clip->Samples().size());
  for (int f = 0; f < frames; ++f) {
    std::int16_t v = 0;
    if (!s.ended.load(std::memory_order_relaxed)) {
      v = std::int16_t(std::clamp(std::lround(SampleAt(*s.clip, s.position, s.loop)), -32768L, 32767L));
      s.position += step;
      if (s.position >= size) {
        // Wrapping keeps the overshoot: position 100.5 in a 100-sample clip continues at 0.5.
        if (s.loop) s.position = std::fmod(s.position, size);
        else s.ended.store(true, std::memory_order_relaxed);
      }
    }
    for (int c = 0; c < s.channels; ++c) out[f * s.channels + c] = v;
  }
}

}  // namespace

PitchedVoice::PitchedVoice(std::shared_ptr<const AudioClip> clip, bool loop, Mix_Chunk* carrier, int deviceRate,
                           int deviceChannels)
    : state_(std::make_unique<State>()) {
  state_->clip = std::move(clip);
  state_->loop = loop;
  state_->channels = std::max(deviceChannels, 1);
  state_->rateRatio = deviceRate > 0 ? double(state_->clip->sampleRate) / double(deviceRate) : 1.0;
  // An empty clip never takes a channel, so the effect never wraps by a size of zero.
  if (state_->clip->Samples().empty()) {
    state_->ended = true;
    return;
  }
  channel_ = Mix_PlayChannel(-1, carrier, -1);
  if (channel_ < 0) return;
  Mix_Volume(channel_, 0);  // silent until the first Set
  // Registered last, once the state it reads is filled in.
  Mix_RegisterEffect(channel_, Render, nullptr, state_.get());
}

PitchedVoice::~PitchedVoice() {
  // Halting removes the effect under the mixer's lock, so the audio thread is done with state_.
  if (channel_ >= 0) Mix_HaltChannel(channel_);
}

void PitchedVoice::Set(float pitch, float volume) {
  state_->pitch.store(pitch, std::memory_order_relaxed);
  if (channel_ >= 0) Mix_Volume(channel_, int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

bool PitchedVoice::playing() const { return channel_ >= 0 && !state_->ended.load(std::memory_order_relaxed); }

}  // namespace engine::desktop
