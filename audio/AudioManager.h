#pragma once
// The music source and the two effect sources of a scene, the clip lists other components play
// on them, and the saved music and effect switches and volumes.
#include <memory>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

namespace mt {

class AudioManager : public engine::Component {
 public:
  // Entries of Music_gameply: 0..3 music tracks, 5 the first two start lights, 6 the green light.
  static constexpr int kMusicTracks = 4;
  static constexpr int kStartLightClip = 5;
  static constexpr int kGreenLightClip = 6;
  // Entries of Aclip.
  static constexpr int kClickClip = 0;
  static constexpr int kShortClickClip = 1;
  static constexpr int kTyreChangeClip = 2;
  static constexpr int kWeaponPreviewClip = 3;
  static constexpr int kWeaponPreviewClip2 = 4;

  engine::Ref<engine::AudioSource> audioplay;     // clicks, tyre change, weapon preview, start signal
  engine::Ref<engine::AudioSource> audioeff;      // second weapon-preview sound
  engine::Ref<engine::AudioSource> BG_mainmenu;   // the scene's music
  std::vector<std::shared_ptr<engine::AudioClip>> Music_gameply;
  std::vector<std::shared_ptr<engine::AudioClip>> Aclip;
  bool soundcheck = true;  // click sounds allowed
  engine::Ref<engine::Toggle> soundbtn, musicbtn;
  engine::Ref<engine::Slider> soundsld, musicsld;
  /// The scene manager that owns this scene's sound (set by it when the scene starts).
  engine::Ref<engine::Component> gameManager;

  AudioManager();

  /// Scene start: a random music track, then the saved switches and volumes.
  void Checksound();
  /// Music slider: sets the music volume and saves what the source then reports.
  void Set_bgvolume(float vol);
  /// Effects slider: sets both effect sources and saves what the first one reports.
  void Set_Sound(float vol);
  /// The short click of the scene's buttons (only while clicks are allowed).
  void Smallclip_Sound();
  /// Plays entry `index` of Music_gameply on the first effect source (start lights).
  void PlaySignal(int index);
  /// A pause menu's sound switch turned on or off: clicks follow it, its volume slider shows with
  /// it, the choice is saved ("soundon" 0 is on), and turning it on clicks.
  void SoundSwitched(bool on, const engine::Ref<engine::Slider>& volume);
  /// A pause menu's music switch turned on or off: the music plays or stops, its slider shows
  /// with it, and the choice is saved ("musicon" 0 is on).
  void MusicSwitched(bool on, const engine::Ref<engine::Slider>& volume);

 private:
  void ApplyMusicSwitch();
  void ApplySoundSwitch();
  void ApplyVolumes();
};

}  // namespace mt
