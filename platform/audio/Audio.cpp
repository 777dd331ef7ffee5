/*
 * Renders clip samples on demand and keeps each source's playback state without producing sound:
 * Play and PlayOneShot queue entries for a mixer to take, while isPlaying is worked out from the
 * clock.
 */
#include "platform/audio/Audio.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"

namespace engine {

const std::vector<std::int16_t>& AudioClip::Samples() const {
  // Concurrent first callers wait here for a single render; the flag is released after samples_ is
  // filled.
  std::call_once(renderOnce_, [this] {
    if (render) samples_ = render();
    rendered_.store(true, std::memory_order_release);
  });
  return samples_;
}

void AudioClip::SetSamples(std::vector<std::int16_t> samples) {
  // Uses up the once flag, so a later Samples() cannot run render over the new samples.
  std::call_once(renderOnce_, [this] { rendered_.store(true, std::memory_order_release); });
  samples_ = std::move(samples);
}

bool AudioClip::rendered() const { return !render || rendered_.load(std::memory_order_acquire); }

void AudioSource::setVolume(float v) { volume_ = std::clamp(v, 0.0f, 1.0f); }

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::OnEnable() { Registry<AudioSource>::Join(*this); }

void AudioSource::OnDisable() {
  Registry<AudioSource>::Leave(*this);
  // A source on an object that is switched off falls silent, as players expect.
  if (playing_) Stop();
}

void AudioSource::Play() {
  playing_ = true;
  playStart_ = time().unscaledTime();
  ++generation_;
  if (clip) started_.push_back({clip, 1.0f, false});
  if (started_.size() > 64) started_.erase(started_.begin());  // nobody is mixing (headless)
}

void AudioSource::Stop() {
  playing_ = false;
  ++generation_;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot) return;
  started_.push_back({std::move(oneShot), std::clamp(volumeScale, 0.0f, 1.0f), true});
  if (started_.size() > 64) started_.erase(started_.begin());
}

bool AudioSource::isPlaying() const {
  if (!playing_ || !clip) return false;
  if (loop) return true;
  // Pitch shortens the run: a 2 s clip at pitch 2 ends after 1 s. The 0.01 floor keeps a zero or
  // negative pitch out of the division.
  return time().unscaledTime() - playStart_ < clip->lengthSeconds() / std::max(pitch, 0.01f);
}

}  // namespace engine
