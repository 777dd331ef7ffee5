// The scene's music and effect sources against the saved switches and volumes.
#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "platform/core/Scene.h"
#include "platform/store/SaveStore.h"
#include "startup/SaveKeys.h"
#include "tests/support/EngineFixture.h"

namespace {

// Puts one AudioManager in a small scene and checks how the saved switches and volumes reach its
// sources, toggles and sliders. Build loads a scene, wires every field by hand and runs one frame;
// a test then calls Checksound itself and reads the result. The store belongs to fx and outlasts a
// Build, so a test can write keys beforehand or build twice to act out a change of scene. After a
// second Build, am points at the new scene's manager.
struct AudioScene : ::testing::Test {
  mt::test::EngineFixture fx;
  mt::AudioManager* am = nullptr;

  void Build() {
    fx.Load([&](engine::Scene& s) {
      auto& obj = s.CreateObject("AudioManager");
      am = &obj.AddComponent<mt::AudioManager>();
      auto source = [&](const char* name) { return &s.CreateObject(name, &obj.transform()).AddComponent<engine::AudioSource>(); };
      am->audioplay = source("audioplay");
      am->audioeff = source("audioeff");
      am->BG_mainmenu = source("music");
      // Seven tracks, though only the first four may be picked as menu music: the surplus is what
      // lets a pick past index 3 show up.
      for (int i = 0; i < 7; ++i) {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = "music" + std::to_string(i);
        clip->SetSamples(std::vector<std::int16_t>(44100, 0));
        am->Music_gameply.push_back(clip);
      }
      // These clips hold no samples; a test that wants one to play has to fill it first.
      for (int i = 0; i < 5; ++i) am->Aclip.push_back(std::make_shared<engine::AudioClip>());
      am->musicbtn = &s.CreateObject("musicbtn").AddComponent<engine::Toggle>();
      am->soundbtn = &s.CreateObject("soundbtn").AddComponent<engine::Toggle>();
      am->musicsld = &s.CreateObject("musicsld").AddComponent<engine::Slider>();
      am->soundsld = &s.CreateObject("soundsld").AddComponent<engine::Slider>();
    });
    fx.RunFrames(1);
  }
};

TEST_F(AudioScene, AFreshStorePlaysMusicAndSoundAtFullVolume) {
  Build();
  am->Checksound();
  EXPECT_TRUE(am->BG_mainmenu->isPlaying());
  EXPECT_TRUE(am->musicbtn->isOn());
  EXPECT_TRUE(am->soundcheck);
  EXPECT_EQ(am->BG_mainmenu->volume(), 1.0f);
  EXPECT_EQ(am->audioplay->volume(), 1.0f);
  EXPECT_EQ(am->musicsld->value(), 1.0f);
  EXPECT_EQ(am->soundsld->value(), 1.0f);
}

TEST_F(AudioScene, SwitchedOffMusicAndSoundHideTheirSlidersAndSilenceClicks) {
  // The stored switches are inverted: 1 means off, while a store without these keys plays.
  fx.store().SetInt(mt::keys::kMusicOn, 1);
  fx.store().SetInt(mt::keys::kSoundOn, 1);
  Build();
  am->Checksound();
  EXPECT_FALSE(am->BG_mainmenu->isPlaying());
  EXPECT_FALSE(am->musicbtn->isOn());
  EXPECT_FALSE(am->musicsld->gameObject().activeSelf());
  EXPECT_FALSE(am->soundsld->gameObject().activeSelf());
  EXPECT_FALSE(am->soundcheck);
  am->Smallclip_Sound();
  EXPECT_FALSE(am->audioplay->isPlaying()) << "clicks are silent";
  am->audioplay->clip = am->Aclip[3];
  am->audioplay->clip->SetSamples(std::vector<std::int16_t>(44100, 0));
  am->audioplay->Play();  // a weapon preview does not ask soundcheck
  EXPECT_TRUE(am->audioplay->isPlaying());
}

TEST_F(AudioScene, SliderVolumesAreSavedClampedAndUsedByTheNextScene) {
  Build();
  am->Set_bgvolume(0.3f);
  // 1.7 lies past the top of the range, so 1.0 must reach the store, while 0.3 passes unchanged.
  am->Set_Sound(1.7f);
  EXPECT_FLOAT_EQ(fx.store().GetFloat(mt::keys::kGameMusic), 0.3f);
  EXPECT_FLOAT_EQ(fx.store().GetFloat(mt::keys::kGameSound), 1.0f) << "sources keep volumes within 0..1";
  Build();  // the next scene
  am->Checksound();
  EXPECT_FLOAT_EQ(am->BG_mainmenu->volume(), 0.3f);
  EXPECT_FLOAT_EQ(am->musicsld->value(), 0.3f);
}

TEST_F(AudioScene, TheMusicTrackIsAlwaysOneOfTheFour) {
  Build();
  // The pick may differ from call to call, so one round proves little; an even pick over all seven
  // would hardly miss the last three in fifty rounds.
  for (int i = 0; i < 50; ++i) {
    am->Checksound();
    const auto& clip = am->BG_mainmenu->clip;
    ASSERT_TRUE(clip);
    const auto it = std::find(am->Music_gameply.begin(), am->Music_gameply.end(), clip);
    // A clip from outside the list makes find return end(), a distance of 7, so that fails here
    // too.
    EXPECT_LT(it - am->Music_gameply.begin(), 4);
  }
}

}  // namespace
