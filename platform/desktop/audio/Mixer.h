#pragma once
// Plays the scene's audio sources through SDL_mixer: each source's main clip (looping or not,
// at its volume and pitch, silent while muted) and its one-shots over it. The player's engine
// hum -- a looping source on the player's truck -- is pitched up with the truck's speed. With no
// sound device the game runs silent (said once in the log).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/desktop/audio/AlsaMessages.h"
#include "platform/desktop/audio/PitchedVoice.h"

struct Mix_Chunk;

namespace engine {
class Scene;
class AudioSource;
struct AudioClip;
}  // namespace engine

namespace engine::desktop {

class Mixer {
 public:
  Mixer();
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  bool open() const { return open_; }
  /// Brings what plays in line with the scene's sources (after the frame's game logic).
  void Update(Scene* scene);

  /// How the player's truck speed pitches its engine hum: 1 at a standstill, 2.6 at top speed.
  static float HumPitch(float speedKmh, float topSpeedKmh);

 private:
  struct Voice {
    std::weak_ptr<const void> alive;
    std::unique_ptr<PitchedVoice> main;
    bool seen = false;
  };
  struct Chunk {
    std::weak_ptr<const AudioClip> clip;
    std::vector<std::int16_t> samples;
    Mix_Chunk* chunk = nullptr;
  };
  void UpdateSource(AudioSource& source, Voice& voice, float pitchFactor);
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume);
  Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip);
  void DropDeadChunks();

  AlsaMessages alsaMessages_;  // first in, last out: quiet through the device's whole life
  bool open_ = false;
  bool audioSubsystem_ = false;
  int rate_ = 44100, channels_ = 2;
  std::vector<std::int16_t> silence_;
  Mix_Chunk* carrier_ = nullptr;
  std::unordered_map<const AudioSource*, Voice> voices_;
  std::unordered_map<const AudioClip*, Chunk> chunks_;
  int framesSincePurge_ = 0;
};

}  // namespace engine::desktop
