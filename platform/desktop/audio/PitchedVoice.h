#pragma once
// A source's main clip on a mixer channel, at a pitch that may change every frame (the engine
// hum follows the truck's speed). The channel plays a silent carrier and a mixer effect writes
// the clip over it, resampled at the current pitch, so a pitch change never restarts the sound.
#include <atomic>
#include <memory>

struct Mix_Chunk;

namespace engine {
struct AudioClip;
}

namespace engine::desktop {

class PitchedVoice {
 public:
  /// Starts the clip from its beginning on a free channel of `carrier` (a silent looping chunk);
  /// `playing()` is false when no channel was free.
  PitchedVoice(std::shared_ptr<const AudioClip> clip, bool loop, Mix_Chunk* carrier, int deviceRate, int deviceChannels);
  ~PitchedVoice();
  PitchedVoice(const PitchedVoice&) = delete;
  PitchedVoice& operator=(const PitchedVoice&) = delete;

  void Set(float pitch, float volume);
  /// Still sounding (a clip without loop ends by itself).
  bool playing() const;
  const AudioClip* clip() const { return state_->clip.get(); }

  /// The audio thread's side; public for the effect callback only.
  struct State {
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    int channels = 2;
    double rateRatio = 1.0;  // clip samples per device frame at pitch 1
    double position = 0.0;   // touched by the audio thread only
    std::atomic<float> pitch{1.0f};
    std::atomic<bool> ended{false};
  };

 private:
  std::unique_ptr<State> state_;
  int channel_ = -1;
};

}  // namespace engine::desktop
