// The mixer plays the scene's sources for real: SDL's disk driver writes the mixed sound to a
// file, which the test reads back -- a playing source makes sound at its pitch, a stopped or
// muted one makes none. Without a sound device the game runs on, silent, and says so in one line.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/desktop/audio/ClipSamples.h"
#include "platform/desktop/audio/Mixer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScopedEnv.h"

namespace {

using engine::desktop::Mixer;
using mt::test::ScopedEnv;

std::shared_ptr<engine::AudioClip> Tone(float hz, double seconds, int rate = 22050) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->sampleRate = rate;
  std::vector<std::int16_t> samples;
  for (int i = 0; i < int(seconds * rate); ++i) samples.push_back(std::int16_t(12000 * std::sin(2 * 3.14159265 * hz * i / rate)));
  clip->SetSamples(std::move(samples));
  return clip;
}

// The 16-bit stereo the disk driver has written so far, from `from` (in samples) on.
std::vector<std::int16_t> Written(const std::filesystem::path& file, std::size_t from = 0) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return from < samples.size() ? std::vector<std::int16_t>(samples.begin() + std::ptrdiff_t(from), samples.end())
                               : std::vector<std::int16_t>();
}

// Zero crossings per second of the left channel, over the stretch that is not silent.
double Frequency(const std::vector<std::int16_t>& stereo) {
  std::size_t first = 0, last = 0, crossings = 0;
  for (std::size_t i = 0; i < stereo.size(); i += 2)
    if (std::abs(stereo[i]) > 500) {
      if (!first) first = i;
      last = i;
    }
  for (std::size_t i = first + 2; i <= last; i += 2) crossings += (stereo[i - 2] < 0) != (stereo[i] < 0);
  return last > first ? crossings / 2.0 / (double(last - first) / 2.0 / 44100.0) : 0.0;
}

class MixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.Load([&](engine::Scene& s) {
      source = &s.CreateObject("speaker").AddComponent<engine::AudioSource>();
      source->clip = Tone(441.0f, 1.0);
      source->loop = true;
    });
  }
  // Mixes for about `seconds` of real time (the disk driver writes at the device's pace).
  void Mix(Mixer& mixer, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
      fx.RunFrames(1);
      mixer.Update(&fx.scene());
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  mt::test::TempDir dir;
  ScopedEnv driver{"SDL_AUDIODRIVER", "disk"};
  ScopedEnv file{"SDL_DISKAUDIOFILE", (dir / "mixed.raw").string()};
  mt::test::EngineFixture fx;
  engine::AudioSource* source = nullptr;
};

TEST_F(MixerTest, PlayingSourcesSoundAtTheirPitchAndStoppedOnesDoNot) {
  Mixer mixer;
  ASSERT_TRUE(mixer.open()) << "the disk audio driver did not open";
  source->Play();
  Mix(mixer, 0.5);
  const auto played = Written(dir / "mixed.raw");
  EXPECT_NEAR(Frequency(played), 441.0, 15.0);

  source->pitch = 2.0f;  // resampled on the fly, an octave up
  const std::size_t mark = Written(dir / "mixed.raw").size();
  Mix(mixer, 0.5);
  auto pitched = Written(dir / "mixed.raw", mark + 44100 / 5 * 2);  // past what was already queued
  EXPECT_NEAR(Frequency(pitched), 882.0, 30.0);

  source->mute = true;
  const std::size_t muted = Written(dir / "mixed.raw").size();
  Mix(mixer, 0.5);
  auto quiet = Written(dir / "mixed.raw", muted + 44100 / 5 * 2);
  ASSERT_FALSE(quiet.empty());
  EXPECT_EQ(std::count_if(quiet.begin(), quiet.end(), [](std::int16_t s) { return s != 0; }), 0);

  source->mute = false;
  source->Stop();
  source->PlayOneShot(Tone(300.0f, 0.2), 1.0f);  // a one-shot plays over a stopped source
  const std::size_t stopped = Written(dir / "mixed.raw").size();
  Mix(mixer, 0.6);
  auto after = Written(dir / "mixed.raw", stopped);
  EXPECT_GT(std::count_if(after.begin(), after.end(), [](std::int16_t s) { return std::abs(s) > 500; }), 1000);
  EXPECT_LT(std::count_if(after.begin(), after.end(), [](std::int16_t s) { return std::abs(s) > 500; }),
            std::ptrdiff_t(0.3 * 44100 * 2));
}

TEST_F(MixerTest, WithoutADeviceTheGameRunsSilent) {
  ScopedEnv none{"SDL_AUDIODRIVER", "no-such-driver"};
  Mixer mixer;
  EXPECT_FALSE(mixer.open());
  source->Play();
  Mix(mixer, 0.05);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(MixerTest, ASoundCardThatFailsToOpenIsOneLineInTheLog) {
  // A card nobody has: ALSA itself would print its complaints before SDL gives up.
  ScopedEnv alsa{"SDL_AUDIODRIVER", "alsa"}, card{"AUDIODEV", "hw:99"};
  ::testing::internal::CaptureStderr();
  {
    Mixer mixer;
    EXPECT_FALSE(mixer.open());
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("the game runs silent"), std::string::npos) << said;
}

TEST(MixerPitch, EngineHumRisesWithSpeed) {
  struct Row {
    float speed, top, pitch;
  };
  for (const Row& r : {Row{0, 140, 1.0f}, Row{70, 140, 1.8f}, Row{140, 140, 2.6f}, Row{200, 140, 2.6f}, Row{50, 0, 1.0f + 1.6f * 50 / 140}})
    EXPECT_NEAR(Mixer::HumPitch(r.speed, r.top), r.pitch, 1e-5f) << r.speed << " of " << r.top;
}

TEST(ClipSamples, ConvertsRateAndChannelsAndLoopsWithoutASeam) {
  engine::AudioClip clip;
  clip.sampleRate = 22050;
  clip.SetSamples({0, 1000, 2000, 3000});
  const auto stereo = engine::desktop::ConvertClip(clip, 44100, 2);
  ASSERT_EQ(stereo.size(), 16u);
  EXPECT_EQ(stereo[0], 0);
  EXPECT_EQ(stereo[2], 500);  // halfway between the first two samples
  EXPECT_EQ(stereo[3], 500);  // both channels
  EXPECT_EQ(stereo[4], 1000);
  EXPECT_FLOAT_EQ(engine::desktop::SampleAt(clip, 3.5, true), 1500.0f);   // back towards the start
  EXPECT_FLOAT_EQ(engine::desktop::SampleAt(clip, 3.5, false), 3000.0f);  // held at the end
  EXPECT_FLOAT_EQ(engine::desktop::SampleAt(clip, 4.0, true), 0.0f);
}

}  // namespace
