/*
 * Once per Update, compares the scene's audio sources with the voices kept for them, starting,
 * adjusting or dropping voices to match. Main clips run as pitched voices over a shared silent
 * carrier chunk, while one-shots play converted chunks cached per clip. Both maps are keyed by raw
 * address, so weak pointers tell a living object from a new one at a reused address.
 */
#include "platform/desktop/audio/Mixer.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/desktop/audio/ClipSamples.h"
#include "platform/input/PlayerDriver.h"
#include "platform/vehicle/Vehicle.h"

namespace engine::desktop {
namespace {

constexpr int kChannels = 32;

// The player's truck: its engine hum follows its speed.
CarController* PlayerTruck(Scene& scene) {
  // The first enabled driver that has a target wins.
  for (PlayerDriver* driver : scene.FindObjectsOfType<PlayerDriver>())
    if (driver->isActiveAndEnabled())
      if (CarController* car = driver->target()) return car;
  return nullptr;
}

}  // namespace

float Mixer::HumPitch(float speedKmh, float topSpeedKmh) {
  // A top speed of 1 or less falls back to 140, which also avoids dividing by zero. At 70 of 140
  // the pitch is 1.8.
  const float top = topSpeedKmh > 1.0f ? topSpeedKmh : 140.0f;
  return 1.0f + 1.6f * std::clamp(speedKmh / top, 0.0f, 1.0f);
}

Mixer::Mixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::Warn("no sound: ", SDL_GetError(), "; the game runs silent");
    return;
  }
  audioSubsystem_ = true;
  // Asking for no changes makes SDL convert to this format, which the voices write directly.
  if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    alsaMessages_.Flush();  // the details, in the debug log, before the one line that counts
    log::Warn("no sound device: ", Mix_GetError(), "; the game runs silent");
    // No device is looked for again: SDL's watch for new ones would only poke the sound system.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioSubsystem_ = false;
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels);
  // 2048 frames of two channels, 4096 zero samples. The chunk made from them points into this
  // vector without copying, so it must not be resized while the carrier is in use.
  silence_.assign(std::size_t(2048 * channels_), 0);
  carrier_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(silence_.data()), Uint32(silence_.size() * sizeof(std::int16_t)));
}

Mixer::~Mixer() {
  if (open_) {
    // Playback stops before any sample memory goes, and the voices go before the carrier their
    // channels play.
    Mix_HaltChannel(-1);
    voices_.clear();
    for (auto& [clip, c] : chunks_) Mix_FreeChunk(c.chunk);
    if (carrier_) Mix_FreeChunk(carrier_);
    Mix_CloseAudio();
  }
  if (audioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns the cached chunk for a clip, converting it on first use. An empty or unconvertible clip
// gives null, which callers treat as nothing to play.
Mix_Chunk* Mixer::ChunkFor(const std::shared_ptr<AudioClip>& clip) {
  Chunk& c = chunks_[clip.get()];
  if (c.chunk && !c.clip.expired()) return c.chunk;
  // Freed before the samples are replaced below, because the chunk reads straight from that
  // vector.
  if (c.chunk) Mix_FreeChunk(c.chunk);  // a dead clip's chunk at the same address
  c.clip = clip;
  c.samples = ConvertClip(*clip, rate_, channels_);
  c.chunk = c.samples.empty() ? nullptr
                              : Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.samples.data()),
                                                  Uint32(c.samples.size() * sizeof(std::int16_t)));
  return c.chunk;
}

void Mixer::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) {
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk || volume <= 0.0f) return;
  // Takes any free channel; when all are busy the one-shot is dropped.
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel >= 0) Mix_Volume(channel, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
}

void Mixer::UpdateSource(AudioSource& source, Voice& voice, float pitchFactor) {
  // Muting zeroes the volume: one-shots started now are skipped for good, while the main voice
  // keeps advancing silently.
  const float volume = source.mute ? 0.0f : source.volume();
  for (const AudioSource::Started& started : source.TakeStarted()) {
    if (!started.clip) continue;
    if (started.oneShot) {
      PlayOneShot(started.clip, volume * started.volumeScale);
    } else {
      // The old voice gives up its channel before the new one asks for one; assignment alone would
      // build the new voice first.
      voice.main.reset();
      voice.main = std::make_unique<PitchedVoice>(started.clip, source.loop, carrier_, rate_, channels_);
    }
  }
  if (voice.main && (!source.isPlaying() || !voice.main->playing())) voice.main.reset();
  if (voice.main) voice.main->Set(source.pitch * pitchFactor, volume);
}

void Mixer::Update(Scene* scene) {
  alsaMessages_.Flush();
  if (!open_) return;
  // Voices are marked unseen here, marked seen as their source is visited, and the unmarked ones
  // are erased below.
  for (auto& [source, voice] : voices_) voice.seen = false;
  if (scene) {
    const CarController* truck = PlayerTruck(*scene);
    const float hum = truck ? HumPitch(truck->speed(), truck->maxSpeed()) : 1.0f;
    for (AudioSource* source : Registry<AudioSource>::In(*scene)) {
      if (source->gameObject().destroyed()) continue;
      Voice& voice = voices_[source];
      if (voice.alive.expired() && voice.main) voice.main.reset();  // a new source where a dead one was
      voice.alive = source->LifetimeToken();
      voice.seen = true;
      const bool engineHum = truck && source->loop && source->gameObject().GetComponentInParent<CarController>() == truck;
      UpdateSource(*source, voice, engineHum ? hum : 1.0f);
    }
  }
  // Sources switched off or destroyed fall silent.
  std::erase_if(voices_, [](const auto& entry) { return !entry.second.seen; });
  // A sweep every 600 updates, about ten seconds at 60 frames per second, keeps the cache from
  // holding samples of clips that are gone.
  if (++framesSincePurge_ >= 600) {
    framesSincePurge_ = 0;
    DropDeadChunks();
  }
}

void Mixer::DropDeadChunks() {
  std::erase_if(chunks_, [](auto& entry) {
    if (!entry.second.clip.expired()) return false;
    if (entry.second.chunk) Mix_FreeChunk(entry.second.chunk);
    return true;
  });
}

}  // namespace engine::desktop
