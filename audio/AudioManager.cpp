/*
 * Keeps a scene's music, effect sounds and their widgets in step with the saved settings.
 * Checksound picks a track and applies the stored switches and volumes; the slider and switch
 * handlers work the other way, changing the sources and then saving. Clicks and start signals
 * share one source, so each new sound replaces that source's clip. Missing sources and widgets are
 * skipped.
 */
#include "audio/AudioManager.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

void Show(engine::Component* widget, bool visible) {
  if (widget) widget->gameObject().SetActive(visible);
}

// Callers assign the result unchecked, so an index outside the list leaves the source with a null
// clip as well as a warning in the log.
std::shared_ptr<engine::AudioClip> ClipAt(const std::vector<std::shared_ptr<engine::AudioClip>>& list, int index) {
  if (index < 0 || std::size_t(index) >= list.size()) {
    engine::log::Warn("AudioManager: no clip ", index, " in a list of ", list.size());
    return nullptr;
  }
  return list[std::size_t(index)];
}

}  // namespace

AudioManager::AudioManager() {
  DefineRoutine("Checksound", &AudioManager::Checksound);
  DefineRoutine("Smallclip_Sound", &AudioManager::Smallclip_Sound);
}

void AudioManager::Checksound() {
  if (BG_mainmenu) {
    const int track = engine().random().Range(0, kMusicTracks);
    // The clip must be chosen before ApplyMusicSwitch, which starts the source.
    BG_mainmenu->clip = ClipAt(Music_gameply, track);
  }
  ApplyMusicSwitch();
  ApplySoundSwitch();
  ApplyVolumes();
}

void AudioManager::ApplyMusicSwitch() {
  const int musicOff = store().GetInt(keys::kMusicOn);
  if (musicOff != 0 && musicOff != 1) return;  // not a value the toggles write: leave all as is
  const bool on = musicOff == 0;
  Show(musicsld.get(), on);
  if (BG_mainmenu) {
    BG_mainmenu->loop = true;
    if (on) BG_mainmenu->Play();
    else BG_mainmenu->Stop();
  }
  if (musicbtn) musicbtn->SetOnWithoutNotify(on);
}

void AudioManager::ApplySoundSwitch() {
  const int soundOff = store().GetInt(keys::kSoundOn);
  if (soundOff != 0 && soundOff != 1) return;
  const bool on = soundOff == 0;
  Show(soundsld.get(), on);
  soundcheck = on;
  if (soundbtn) soundbtn->SetOnWithoutNotify(on);
}

void AudioManager::ApplyVolumes() {
  // An absent key means full volume; a present one is applied as stored.
  const float music = store().HasKey(keys::kGameMusic) ? store().GetFloat(keys::kGameMusic) : 1.0f;
  const float sound = store().HasKey(keys::kGameSound) ? store().GetFloat(keys::kGameSound) : 1.0f;
  if (BG_mainmenu) BG_mainmenu->setVolume(music);
  // Set without notifying, so that showing a stored or default volume does not count as the player
  // moving the slider.
  if (musicsld) musicsld->SetValueWithoutNotify(music);
  if (audioplay) audioplay->setVolume(sound);
  if (audioeff) audioeff->setVolume(sound);
  if (soundsld) soundsld->SetValueWithoutNotify(sound);
}

void AudioManager::Set_bgvolume(float vol) {
  if (!BG_mainmenu) return;
  BG_mainmenu->setVolume(vol);
  store().SetFloat(keys::kGameMusic, BG_mainmenu->volume());
}

void AudioManager::Set_Sound(float vol) {
  if (!audioplay) return;
  audioplay->setVolume(vol);
  if (audioeff) audioeff->setVolume(vol);
  store().SetFloat(keys::kGameSound, audioplay->volume());
}

void AudioManager::Smallclip_Sound() {
  if (!soundcheck || !audioplay) return;
  audioplay->clip = ClipAt(Aclip, kShortClickClip);
  audioplay->Play();
}

// Unlike Smallclip_Sound, this does not look at soundcheck: the signal is played even while clicks
// are switched off.
void AudioManager::PlaySignal(int index) {
  if (!audioplay) return;
  audioplay->clip = ClipAt(Music_gameply, index);
  audioplay->Play();
}

void AudioManager::SoundSwitched(bool on, const engine::Ref<engine::Slider>& volume) {
  // Must be set before the click below, because Smallclip_Sound returns early while soundcheck is
  // false.
  soundcheck = on;
  Show(volume.get(), on);
  store().SetInt(keys::kSoundOn, on ? 0 : 1);
  if (on) Smallclip_Sound();  // the click that says sound is back
}

void AudioManager::MusicSwitched(bool on, const engine::Ref<engine::Slider>& volume) {
  // Leaves before anything is stored, so without a music source the saved choice and the slider
  // stay as they were.
  if (!BG_mainmenu) {
    engine::log::Warn("AudioManager: a music switch but no music source in the scene");
    return;
  }
  Show(volume.get(), on);
  store().SetInt(keys::kMusicOn, on ? 0 : 1);
  if (on) BG_mainmenu->Play();
  else BG_mainmenu->Stop();
}

}  // namespace mt
