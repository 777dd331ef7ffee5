#pragma once
// The game's sounds, synthesised in code, so no audio file ships with it: the
// engine hum (a seamless loop the mixer pitches with the truck's speed), the menu clicks, the
// start-light beeps, the weapon and nitro effects and four music loops. Each clip is lazy: its
// samples are made when it is first played (a headless run never makes them). The same build
// always makes the same samples.
#include <array>
#include <memory>

#include "platform/audio/Audio.h"

namespace engine {

struct GameClips {
  static constexpr int kMusicLoops = 4;

  std::shared_ptr<AudioClip> engineHum;  // loops seamlessly; pitch 1 is idle
  std::shared_ptr<AudioClip> click, shortClick;
  std::shared_ptr<AudioClip> startBeep, greenBeep;
  std::shared_ptr<AudioClip> gunShot, missileWhoosh, explosion;
  std::shared_ptr<AudioClip> nitroBurst, tyreChange;
  std::shared_ptr<AudioClip> weaponPreview, weaponPreview2;
  /// Menu, then three race loops; each 8 to 20 s and loops seamlessly.
  std::array<std::shared_ptr<AudioClip>, kMusicLoops> music;
};

/// Makes every clip afresh (each renders on first use).
GameClips SynthesiseGameClips();
/// The process's one set, made on first use (scenes share the clips instead of remaking them).
const GameClips& SharedGameClips();

}  // namespace engine
