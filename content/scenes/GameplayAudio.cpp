/*
 * Creates the audio sources as children of the manager's object and fills the clip lists from the
 * shared game clips. BuildGameplayAudio runs BuildManagerAudio first, then adds the missile parts
 * and links the audio manager to the game manager; a scene without a GManger can call
 * BuildManagerAudio alone.
 */
#include "content/scenes/GameplayAudio.h"

#include "audio/AudioManager.h"
#include "gameplay/GManger.h"
#include "platform/audio/Audio.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/Scene.h"

namespace mt::content {
namespace {

engine::AudioSource& Source(engine::Scene& scene, engine::GameObject& parent, const char* name) {
  return scene.CreateObject(name, &parent.transform()).AddComponent<engine::AudioSource>();
}

/// The music tracks and start signals at the entries the manager plays them from, and the clicks.
void AddClips(AudioManager& audio) {
  const engine::GameClips& clips = engine::SharedGameClips();
  // Sized so that the green light's index is the last valid one; entries not set below stay null.
  // That index must therefore not be lower than the others written here.
  audio.Music_gameply.assign(std::size_t(AudioManager::kGreenLightClip) + 1, nullptr);
  for (int i = 0; i < AudioManager::kMusicTracks; ++i) audio.Music_gameply[std::size_t(i)] = clips.music[std::size_t(i)];
  audio.Music_gameply[std::size_t(AudioManager::kMusicTracks)] = clips.music[0];  // unused slot, kept playable
  audio.Music_gameply[std::size_t(AudioManager::kStartLightClip)] = clips.startBeep;
  audio.Music_gameply[std::size_t(AudioManager::kGreenLightClip)] = clips.greenBeep;
  // A positional list: new clips belong at the end, or the existing indices shift.
  audio.Aclip = {clips.click, clips.shortClick, clips.tyreChange, clips.weaponPreview, clips.weaponPreview2};
}

}  // namespace

void BuildManagerAudio(engine::Scene& scene, engine::GameObject& managerObject, AudioManager& audio) {
  audio.audioplay = &Source(scene, managerObject, "audioplay");
  audio.audioeff = &Source(scene, managerObject, "audioeff");
  engine::AudioSource& music = Source(scene, managerObject, "BG_mainmenu");
  music.loop = true;
  audio.BG_mainmenu = &music;
  AddClips(audio);
}

void BuildGameplayAudio(engine::Scene& scene, engine::GameObject& managerObject, AudioManager& audio, GManger& gm) {
  BuildManagerAudio(scene, managerObject, audio);
  gm.playermissileSound = &Source(scene, managerObject, "playermissileSound");
  gm.missileBlastClip = engine::SharedGameClips().explosion;
  gm.AManager = &audio;
}

}  // namespace mt::content
