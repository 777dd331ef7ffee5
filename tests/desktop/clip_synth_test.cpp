// The clips the game synthesises: every one is there, sounds, stays within range,
// comes out the same every time, and the loops close without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/audio/ClipSynth.h"

namespace {

// One set for the whole program, so clips rendered in one test are already rendered in the next.
const engine::GameClips& Clips() { return engine::SharedGameClips(); }

// Root of the mean square, on the 16-bit scale. Squares are summed as double because an int total
// would overflow within a few loud samples, and an empty clip gives 0 instead of dividing by zero.
double Rms(const engine::AudioClip& clip) {
  double sum = 0;
  for (std::int16_t s : clip.Samples()) sum += double(s) * s;
  return clip.Samples().empty() ? 0.0 : std::sqrt(sum / double(clip.Samples().size()));
}

// Borrowed pointers, valid only while the set lives. The order is fixed, so index i means the same
// clip in two sets.
std::vector<const engine::AudioClip*> All(const engine::GameClips& c) {
  std::vector<const engine::AudioClip*> all = {c.engineHum.get(),     c.click.get(),      c.shortClick.get(),
                                               c.startBeep.get(),     c.greenBeep.get(),  c.gunShot.get(),
                                               c.missileWhoosh.get(), c.explosion.get(),  c.nitroBurst.get(),
                                               c.tyreChange.get(),    c.weaponPreview.get(), c.weaponPreview2.get()};
  for (const auto& m : c.music) all.push_back(m.get());
  return all;
}

// Making the set costs nothing until a clip is used: a scene start (or a headless run, which
// plays no sound through a device) does not wait for music nobody hears.
TEST(ClipSynth, EachClipIsMadeWhenFirstUsedAndOnlyOnce) {
  // A set of its own, since other tests may already have rendered clips of the shared one.
  const engine::GameClips fresh = engine::SynthesiseGameClips();
  for (const engine::AudioClip* clip : All(fresh)) EXPECT_FALSE(clip->rendered()) << clip->name;
  const std::vector<std::int16_t>& first = fresh.music[1]->Samples();
  EXPECT_TRUE(fresh.music[1]->rendered());
  EXPECT_FALSE(fresh.music[2]->rendered()) << "one clip's use renders only that clip";
  // Comparing addresses shows that the second call returned the same vector, not an equal copy.
  EXPECT_EQ(&fresh.music[1]->Samples(), &first) << "rendered once, then kept";
  EXPECT_EQ(first, Clips().music[1]->Samples()) << "lazy or not, the same samples";
}

TEST(ClipSynth, EveryClipSoundsWithinRangeUnderItsOwnName) {
  std::set<std::string> names;
  for (const engine::AudioClip* clip : All(Clips())) {
    // Fatal, because the next line reads the name through the pointer.
    ASSERT_NE(clip, nullptr);
    SCOPED_TRACE(clip->name);
    EXPECT_TRUE(names.insert(clip->name).second) << "two clips share a name";
    EXPECT_GT(clip->sampleRate, 8000);
    // More than 5 ms of sound: at 22050 Hz, more than 110 samples.
    EXPECT_GT(clip->Samples().size(), std::size_t(clip->sampleRate / 200));
    EXPECT_GT(Rms(*clip), 500.0) << "too quiet to hear";
    // The samples widen to int before std::abs, so even -32768 has a magnitude that fits.
    const auto loudest = std::max_element(clip->Samples().begin(), clip->Samples().end(),
                                          [](std::int16_t a, std::int16_t b) { return std::abs(a) < std::abs(b); });
    EXPECT_LT(std::abs(*loudest), 32000) << "clipped";
  }
}

TEST(ClipSynth, LengthsSuitWhatEachClipIsFor) {
  const auto& c = Clips();
  struct Row {
    const engine::AudioClip* clip;
    double shortest, longest;
  };
  for (const Row& r : {Row{c.click.get(), 0.005, 0.1}, Row{c.shortClick.get(), 0.005, 0.05},
                       Row{c.startBeep.get(), 0.2, 0.6}, Row{c.greenBeep.get(), 0.4, 1.2},
                       Row{c.explosion.get(), 1.0, 3.0}, Row{c.engineHum.get(), 0.5, 3.0}}) {
    EXPECT_GE(r.clip->lengthSeconds(), r.shortest) << r.clip->name;
    EXPECT_LE(r.clip->lengthSeconds(), r.longest) << r.clip->name;
  }
  for (const auto& m : c.music) {
    EXPECT_GE(m->lengthSeconds(), 8.0) << m->name;
    EXPECT_LE(m->lengthSeconds(), 20.0) << m->name;
  }
}

TEST(ClipSynth, SameSamplesEveryTime) {
  const engine::GameClips again = engine::SynthesiseGameClips();
  const auto a = All(Clips()), b = All(again);
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i]->Samples(), b[i]->Samples()) << a[i]->name;
}

TEST(ClipSynth, LoopsCloseWithoutASeam) {
  // Going round from the last sample to the first is no bigger a step than the clip takes anyway.
  std::vector<const engine::AudioClip*> loops = {Clips().engineHum.get()};
  for (const auto& m : Clips().music) loops.push_back(m.get());
  for (const engine::AudioClip* clip : loops) {
    const auto& s = clip->Samples();
    int largest = 0;
    for (std::size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), largest) << clip->name;
    // A second, fixed limit, because in a clip with one big jump inside, the first check would let
    // an equally big seam pass.
    EXPECT_LT(std::abs(s.front() - s.back()), 8000) << clip->name;
  }
}

TEST(ClipSynth, MusicLoopsAreDifferentPieces) {
  const auto& m = Clips().music;
  std::set<std::size_t> lengths;
  // The set drops repeated lengths, so it is smaller than m as soon as two loops match.
  for (const auto& clip : m) lengths.insert(clip->Samples().size());
  EXPECT_EQ(lengths.size(), m.size()) << "each loop has its own tempo";
  for (std::size_t i = 0; i < m.size(); ++i)
    for (std::size_t j = i + 1; j < m.size(); ++j) {
      // Loudness profiles in half-second windows must differ: not one tune four times.
      const std::size_t window = std::size_t(m[i]->sampleRate / 2);
      double difference = 0;
      // Only whole windows that fit in both loops are compared; the rest of the longer one is
      // ignored.
      for (std::size_t w = 0; w + window <= std::min(m[i]->Samples().size(), m[j]->Samples().size()); w += window) {
        double a = 0, b = 0;
        for (std::size_t k = w; k < w + window; ++k) {
          a += std::abs(m[i]->Samples()[k]);
          b += std::abs(m[j]->Samples()[k]);
        }
        // Adds the gap between the two mean levels of this window. The sum runs over all windows:
        // two 8 s loops give 16 of them, so an average gap above 62.5 passes the limit of 1000.
        difference += std::abs(a - b) / double(window);
      }
      EXPECT_GT(difference, 1000.0) << m[i]->name << " and " << m[j]->name;
    }
}

}  // namespace
