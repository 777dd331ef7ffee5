#include "platform/audio/Audio.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"

namespace engine {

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
  return time().unscaledTime() - playStart_ < clip->lengthSeconds() / std::max(pitch, 0.01f);
}

}  // namespace engine
