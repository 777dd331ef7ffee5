#pragma once
// Sound clips and the sources that play them. A source keeps its state (clip, volume, playing)
// so the game can be tested without a sound card; the desktop mixer plays what sources say.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

/// Mono 16-bit samples, synthesised by the game. A clip may be lazy: `render` makes its samples
/// the first time anything asks for them (as a texture is painted when first drawn), so a clip
/// that is never played costs nothing.
struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  /// Set on a lazy clip: makes its samples, once.
  std::function<std::vector<std::int16_t>()> render;

  /// The samples, rendered first if the clip is lazy and not yet rendered (safe from any thread).
  const std::vector<std::int16_t>& Samples() const;
  /// Replaces the samples (a clip made in place; it is no longer lazy).
  void SetSamples(std::vector<std::int16_t> samples);
  /// True once the samples exist (always for a clip that is not lazy).
  bool rendered() const;
  /// The clip's length; renders a lazy clip.
  double lengthSeconds() const { return sampleRate > 0 ? double(Samples().size()) / sampleRate : 0.0; }

 private:
  mutable std::once_flag renderOnce_;
  mutable std::atomic<bool> rendered_{false};
  mutable std::vector<std::int16_t> samples_;
};

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;
  float pitch = 1.0f;

  float volume() const { return volume_; }
  /// Kept within 0..1.
  void setVolume(float v);

  /// Starts the clip from its beginning.
  void Play();
  void Stop();
  /// Plays a clip over whatever is playing, at `volumeScale` of the source's volume.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
  /// Playing until stopped, or (without loop) until the clip has run out in real time.
  bool isPlaying() const;

  // For the mixer: every Play and PlayOneShot, in order, since the mixer last took them.
  struct Started {
    std::shared_ptr<AudioClip> clip;
    float volumeScale;
    bool oneShot;
  };
  std::vector<Started> TakeStarted() { return std::exchange(started_, {}); }
  /// Bumped by Play and Stop, so the mixer knows the main clip changed.
  std::uint32_t playGeneration() const { return generation_; }

  void Awake() override;
  // Mixed while switched on: the front end finds it in the scene's Registry.
  void OnEnable() override;
  void OnDisable() override;

 private:
  float volume_ = 1.0f;
  bool playing_ = false;
  double playStart_ = 0.0;
  std::uint32_t generation_ = 0;
  std::vector<Started> started_;
};

}  // namespace engine
