// A wreck bangs and burns each time it shows and is gone 8 seconds later.
#include <gtest/gtest.h>

#include "combat/BodyDestroy.h"
#include "platform/audio/Audio.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "tests/support/EngineFixture.h"

namespace mt {
namespace {

// Builds a wreck with a sound and a hidden explosion, then checks that its countdown runs from the
// moment it is shown, not from when it was made. The parts are held as Refs, which turn false once
// their object is destroyed, so the test can still ask about the body afterwards.
struct Wreck {
  engine::Ref<engine::GameObject> body, explosion;
  engine::Ref<engine::AudioSource> sound;
};

Wreck BuildWreck(engine::Scene& s, bool shown) {
  Wreck w;
  w.body = &s.CreateObject("Wreck");
  w.explosion = &s.CreateObject("Explosion", &w.body->transform());
  w.explosion->SetActive(false);
  w.sound = &w.body->AddComponent<engine::AudioSource>();
  w.sound->clip = engine::SharedGameClips().explosion;
  // Set before BodyDestroy is added, so on a hidden wreck the component is never active while its
  // fields are still empty.
  w.body->SetActive(shown);
  auto& wreck = w.body->AddComponent<BodyDestroy>();
  wreck.destroySound = w.sound;
  wreck.explosion = w.explosion;
  return w;
}

TEST(BodyDestroy, AShownWreckBangsBurnsAndGoesEightSecondsLater) {
  test::EngineFixture fx;
  Wreck w;
  fx.Load([&](engine::Scene& s) { w = BuildWreck(s, false); });
  // Longer than the eight seconds, so a countdown running while hidden would already have removed
  // it.
  fx.RunFor(10.0);
  ASSERT_TRUE(w.body) << "a hidden wreck waits for its moment";
  EXPECT_FALSE(w.explosion->activeSelf());
  EXPECT_FALSE(w.sound->isPlaying());

  w.body->SetActive(true);
  EXPECT_TRUE(w.explosion->activeSelf());
  EXPECT_TRUE(w.sound->isPlaying());
  fx.RunFor(7.9);
  EXPECT_TRUE(w.body);
  fx.RunFor(0.2);
  EXPECT_FALSE(w.body);
}

}  // namespace
}  // namespace mt
