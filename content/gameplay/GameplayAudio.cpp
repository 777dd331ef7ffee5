/*
 * Adds child objects with an audio source each under managerObject and points the AudioManager and
 * GManger fields at those sources.
 */
#include "content/gameplay/GameplayAudio.h"

#include "audio/AudioManager.h"
#include "gameplay/GManger.h"
#include "platform/audio/Audio.h"
#include "platform/core/Scene.h"

namespace mt::content {
namespace {

engine::AudioSource& Source(engine::Scene& scene, engine::GameObject& parent, const char* name) {
  return scene.CreateObject(name, &parent.transform()).AddComponent<engine::AudioSource>();
}

}  // namespace

void BuildGameplayAudio(engine::Scene& scene, engine::GameObject& managerObject, AudioManager& audio, GManger& gm) {
  audio.audioplay = &Source(scene, managerObject, "audioplay");
  audio.audioeff = &Source(scene, managerObject, "audioeff");
  engine::AudioSource& music = Source(scene, managerObject, "BG_mainmenu");
  // The music source is the one set to loop; this function neither assigns clips nor starts
  // playback.
  music.loop = true;
  audio.BG_mainmenu = &music;
  gm.playermissileSound = &Source(scene, managerObject, "playermissileSound");
  gm.AManager = &audio;
}

}  // namespace mt::content
