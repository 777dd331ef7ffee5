#include "platform/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// 22.05 kHz: the effects and the chip-style music have nothing above 11 kHz worth the double
// cost at start-up; the mixer resamples to the device rate.
constexpr int kRate = 22050;
constexpr float kTwoPi = 6.28318530718f;

using Buffer = std::vector<float>;

int Samples(double seconds) { return int(std::lround(seconds * kRate)); }

// Deterministic noise (xorshift): the same samples on every machine, every run.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
  std::uint32_t NextInt() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  float Next() { return float(NextInt() >> 8) / float(1u << 23) - 1.0f; }  // -1..1
  int Below(int n) { return int(NextInt() % std::uint32_t(n)); }

 private:
  std::uint32_t state_;
};

// Sine by table lookup: std::sin for every sample of four music loops would not fit the start-up
// budget.
class SineTable {
 public:
  SineTable() {
    for (int i = 0; i <= kSize; ++i) table_[std::size_t(i)] = std::sin(kTwoPi * float(i) / kSize);
  }
  /// `phase` in cycles.
  float operator()(float phase) const {
    const float p = (phase - std::floor(phase)) * kSize;
    const int i = std::min(int(p), kSize - 1);
    const float f = p - float(i);
    return table_[std::size_t(i)] + (table_[std::size_t(i) + 1] - table_[std::size_t(i)]) * f;
  }

 private:
  static constexpr int kSize = 4096;
  std::array<float, kSize + 1> table_{};
};

const SineTable& Sine() {
  static const SineTable table;
  return table;
}

enum class Wave { Sine, Triangle, Square, Pulse, Saw };

/// One cycle of `W` at `phase` in [0, 1).
template <Wave W>
float Oscillate(float p) {
  if constexpr (W == Wave::Sine) return Sine()(p);
  if constexpr (W == Wave::Triangle) return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
  if constexpr (W == Wave::Square) return p < 0.5f ? 1.0f : -1.0f;
  if constexpr (W == Wave::Pulse) return p < 0.25f ? 1.0f : -1.0f;
  if constexpr (W == Wave::Saw) return 2.0f * p - 1.0f;
}

float Oscillator(Wave wave, float phase) {
  const float p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return Oscillate<Wave::Sine>(p);
    case Wave::Triangle: return Oscillate<Wave::Triangle>(p);
    case Wave::Square: return Oscillate<Wave::Square>(p);
    case Wave::Pulse: return Oscillate<Wave::Pulse>(p);
    case Wave::Saw: return Oscillate<Wave::Saw>(p);
  }
  return 0.0f;
}

float MidiHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

class LowPass {
 public:
  explicit LowPass(float cutoffHz) { setCutoff(cutoffHz); }
  void setCutoff(float hz) { a_ = 1.0f - std::exp(-kTwoPi * std::min(hz, kRate * 0.45f) / kRate); }
  float operator()(float x) { return z_ += a_ * (x - z_); }

 private:
  float a_ = 1.0f, z_ = 0.0f;
};

// A state-variable band-pass (whooshes, hiss): `q` below 1 rings, above 1 is broad.
class BandPass {
 public:
  BandPass(float centreHz, float q) : q_(q) { setCentre(centreHz); }
  void setCentre(float hz) { f_ = 2.0f * std::sin(3.14159265f * std::min(hz, kRate * 0.2f) / kRate); }
  float operator()(float x) {
    low_ += f_ * band_;
    const float high = x - low_ - q_ * band_;
    band_ += f_ * high;
    return band_;
  }

 private:
  float f_ = 0.1f, q_ = 1.0f, low_ = 0.0f, band_ = 0.0f;
};

std::vector<std::int16_t> ToSamples(const Buffer& buffer, float peak) {
  float loudest = 0.0f;
  for (float s : buffer) loudest = std::max(loudest, std::abs(s));
  const float gain = loudest > 0.0f ? peak / loudest : 0.0f;
  std::vector<std::int16_t> samples(buffer.size());
  for (std::size_t i = 0; i < buffer.size(); ++i)
    samples[i] = std::int16_t(std::lround(std::clamp(buffer[i] * gain, -1.0f, 1.0f) * 32767.0f));
  return samples;
}

/// A lazy clip: `make` synthesises its sound the first time the clip is played or measured.
template <class Make>
std::shared_ptr<AudioClip> ToClip(const char* name, Make make, float peak) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = kRate;
  clip->render = [make = std::move(make), peak] { return ToSamples(make(), peak); };
  return clip;
}

// Short fades at both ends so a one-shot never starts or stops with a click.
void Fade(Buffer& b, float inSeconds, float outSeconds) {
  const int in = std::min(Samples(inSeconds), int(b.size())), out = std::min(Samples(outSeconds), int(b.size()));
  for (int i = 0; i < in; ++i) b[std::size_t(i)] *= float(i) / float(in);
  for (int i = 0; i < out; ++i) b[b.size() - 1 - std::size_t(i)] *= float(i) / float(out);
}

// ---- Effects -----------------------------------------------------------------------------

Buffer EngineHum() {
  // One second of a big engine at idle: firing pulses at 50 Hz and their harmonics (whole cycles
  // in the second, so the loop closes), rough with a little throaty noise. The tail is
  // cross-faded into the head so the noise loops without a seam too.
  const int length = kRate, fade = Samples(0.1);
  Buffer raw(std::size_t(length + fade));
  Noise noise(0xE61u);
  LowPass throat(300.0f);
  std::array<float, 10> level{};
  for (std::size_t k = 0; k < level.size(); ++k) level[k] = 1.0f / std::pow(float(k + 1), 0.8f);
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const float t = float(i) / kRate;
    float s = 0.0f;
    for (std::size_t k = 0; k < level.size(); ++k) {
      const float harmonic = float(k + 1);
      s += Sine()(50.0f * harmonic * t + 0.13f * harmonic * harmonic) * level[k];
    }
    const float firing = 0.6f + 0.4f * Sine()(25.0f * t);
    raw[i] = s * firing + 2.5f * throat(noise.Next()) * firing;
  }
  Buffer loop(raw.begin(), raw.begin() + length);
  for (int i = 0; i < fade; ++i) {
    const float w = float(i) / float(fade);
    loop[std::size_t(i)] = raw[std::size_t(i)] * w + raw[std::size_t(length + i)] * (1.0f - w);
  }
  return loop;
}

// A tick: a decaying ping with a breath of noise.
Buffer Click(float hz, float seconds, std::uint32_t seed) {
  Buffer b(std::size_t(Samples(seconds)));
  Noise noise(seed);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float t = float(i) / kRate, env = std::exp(-t / (seconds * 0.25f));
    b[i] = env * (Sine()(hz * t) + 0.3f * noise.Next());
  }
  Fade(b, 0.001f, 0.002f);
  return b;
}

// A start-light beep: a soft square, low-passed, with a touch of its octave.
Buffer Beep(float hz, float seconds) {
  Buffer b(std::size_t(Samples(seconds)));
  LowPass soften(hz * 3.0f);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float t = float(i) / kRate;
    b[i] = soften(Oscillator(Wave::Square, hz * t) + 0.3f * Sine()(2.0f * hz * t));
  }
  Fade(b, 0.005f, 0.04f);
  return b;
}

Buffer GunShot() {
  Buffer b(std::size_t(Samples(0.4)));
  Noise noise(0x6A1u);
  LowPass body(2500.0f);
  float thump = 0.0f;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float t = float(i) / kRate;
    body.setCutoff(2500.0f * std::exp(-t / 0.08f) + 300.0f);
    thump += (40.0f + 80.0f * std::exp(-t / 0.03f)) / kRate;
    b[i] = body(noise.Next()) * std::exp(-t / 0.05f) * 3.0f + Sine()(thump) * std::exp(-t / 0.07f);
  }
  Fade(b, 0.0005f, 0.05f);
  return b;
}

Buffer MissileWhoosh() {
  Buffer b(std::size_t(Samples(1.2)));
  Noise noise(0x3155u);
  BandPass sweep(400.0f, 0.5f);
  LowPass rumble(120.0f);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float t = float(i) / kRate, u = t / 1.2f;
    sweep.setCentre(400.0f + 2600.0f * u * u);
    const float swell = std::sin(3.14159265f * std::min(u * 1.4f, 1.0f));
    b[i] = swell * (sweep(noise.Next()) + 3.0f * rumble(noise.Next()));
  }
  Fade(b, 0.01f, 0.1f);
  return b;
}

Buffer Explosion() {
  Buffer b(std::size_t(Samples(2.0)));
  Noise noise(0xB00Bu);
  LowPass blast(3000.0f), sub(90.0f);
  float phase = 0.0f;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float t = float(i) / kRate;
    blast.setCutoff(200.0f + 2800.0f * std::exp(-t / 0.25f));
    phase += (25.0f + 40.0f * std::exp(-t / 0.15f)) / kRate;
    const float crackle = noise.Below(400) == 0 ? noise.Next() * 4.0f * std::exp(-t / 0.6f) : 0.0f;
    b[i] = (2.0f * blast(noise.Next()) + 4.0f * sub(noise.Next())) * std::exp(-t / 0.5f) +
           Sine()(phase) * std::exp(-t / 0.3f) + crackle;
  }
  Fade(b, 0.001f, 0.3f);
  return b;
}

Buffer NitroBurst() {
  Buffer b(std::size_t(Samples(1.0)));
  Noise noise(0x2170u);
  BandPass hiss(3000.0f, 1.2f);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float t = float(i) / kRate;
    hiss.setCentre(1500.0f + 2500.0f * t);
    const float env = std::min(t / 0.08f, 1.0f) * std::exp(-t / 0.6f);
    b[i] = env * (hiss(noise.Next()) + 0.25f * Oscillator(Wave::Saw, (90.0f + 60.0f * t) * t));
  }
  Fade(b, 0.002f, 0.1f);
  return b;
}

// An impact wrench: a rattle of hits that spins up, a metal ring, then the air hiss.
Buffer TyreChange() {
  Buffer b(std::size_t(Samples(0.7)));
  Noise noise(0x7E5u);
  BandPass ring(2200.0f, 0.15f);
  float hitPhase = 0.0f;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float t = float(i) / kRate;
    hitPhase += (20.0f + 25.0f * std::min(t / 0.3f, 1.0f)) / kRate;
    const float hit = std::exp(-(hitPhase - std::floor(hitPhase)) * 25.0f);
    const float rattle = t < 0.45f ? hit * noise.Next() : 0.0f;
    const float hiss = t > 0.45f ? 0.15f * noise.Next() * std::exp(-(t - 0.45f) / 0.08f) : 0.0f;
    b[i] = rattle + 0.3f * ring(rattle) + hiss;
  }
  Fade(b, 0.001f, 0.05f);
  return b;
}

// A weapon powering up: a rising tone with a wobble.
Buffer WeaponCharge() {
  Buffer b(std::size_t(Samples(0.7)));
  float phase = 0.0f;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float t = float(i) / kRate, u = t / 0.7f;
    phase += (300.0f + 900.0f * u * u + 30.0f * Sine()(12.0f * t)) / kRate;
    b[i] = (Sine()(phase) + 0.4f * Oscillator(Wave::Triangle, 2.0f * phase)) * std::min(u * 6.0f, 1.0f);
  }
  Fade(b, 0.005f, 0.08f);
  return b;
}

// A weapon locking into its mount: inharmonic metal partials, each dying at its own rate.
Buffer MetalClank() {
  Buffer b(std::size_t(Samples(0.5)));
  constexpr std::array<float, 5> kPartials{523.0f, 1371.0f, 2212.0f, 3170.0f, 4103.0f};
  constexpr std::array<float, 5> kDecay{0.20f, 0.12f, 0.08f, 0.05f, 0.03f};
  Noise noise(0xC1A4u);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float t = float(i) / kRate;
    float s = noise.Next() * std::exp(-t / 0.004f);
    for (std::size_t k = 0; k < kPartials.size(); ++k) s += Sine()(kPartials[k] * t) * std::exp(-t / kDecay[k]) / float(k + 1);
    b[i] = s;
  }
  Fade(b, 0.0005f, 0.05f);
  return b;
}

// ---- Music -------------------------------------------------------------------------------

struct Instrument {
  Wave wave;
  float attack;    // seconds
  float decay;     // seconds for the level to fall to 1/e after the attack
  float sustain;   // level the decay settles at
  float release;   // seconds
  float cutoff;    // Hz of the voice's low-pass
  float gain;
  float vibrato = 0.0f;  // semitones
};

struct Song {
  float bpm;
  int key;                    // MIDI note of the tonic
  std::array<int, 7> mode;    // semitones of the seven scale steps
  std::array<int, 8> chords;  // scale step of each bar's chord root
  // 16 steps a bar. Drums: 'x' hit, 'o' soft hit. Tunes: '0'..'2' chord tone, '8' root an octave
  // up, '.' rest; a note lasts until the next one.
  std::string_view kick, snare, hat, bass, arp;
  Instrument bassVoice, arpVoice, padVoice, leadVoice;
  std::uint32_t melodySeed;
};

constexpr int kBars = 8, kStepsPerBar = 16;

// A song renders into one loop buffer; notes running past its end wrap to the start, so the
// loop closes without a seam.
class Loop {
 public:
  explicit Loop(const Song& song) : stepSamples_(kRate * 60.0 / song.bpm / 4.0) {
    buffer_.assign(std::size_t(std::lround(stepSamples_ * kBars * kStepsPerBar)), 0.0f);
  }

  int StepStart(int step) const { return int(std::lround(step * stepSamples_)); }
  double stepSeconds() const { return stepSamples_ / kRate; }
  Buffer& buffer() { return buffer_; }

  // Writes sample after sample from `sample` on, wrapping at the loop's end.
  class Cursor {
   public:
    Cursor(Buffer& b, int sample) : b_(b), at_(std::size_t(((sample % int(b.size())) + int(b.size())) % int(b.size()))) {}
    void Add(float value) {
      b_[at_] += value;
      if (++at_ == b_.size()) at_ = 0;
    }

   private:
    Buffer& b_;
    std::size_t at_;
  };
  Cursor At(int step) { return Cursor(buffer_, StepStart(step)); }

  void Tone(int step, double seconds, float midi, const Instrument& voice, float velocity) {
    // The wave is chosen once per note, not per sample: music is most of the start-up work.
    switch (voice.wave) {
      case Wave::Sine: return ToneOf<Wave::Sine>(step, seconds, midi, voice, velocity);
      case Wave::Triangle: return ToneOf<Wave::Triangle>(step, seconds, midi, voice, velocity);
      case Wave::Square: return ToneOf<Wave::Square>(step, seconds, midi, voice, velocity);
      case Wave::Pulse: return ToneOf<Wave::Pulse>(step, seconds, midi, voice, velocity);
      case Wave::Saw: return ToneOf<Wave::Saw>(step, seconds, midi, voice, velocity);
    }
  }

  void Kick(int step, float velocity) {
    Cursor out = At(step);
    float phase = 0.0f;
    for (int i = 0, n = Samples(0.3); i < n; ++i) {
      const float t = float(i) / kRate;
      phase += (45.0f + 90.0f * std::exp(-t / 0.03f)) / kRate;
      out.Add(0.9f * velocity * Sine()(phase) * std::exp(-t / 0.12f));
    }
  }

  void Snare(int step, float velocity) {
    Cursor out = At(step);
    LowPass dull(1800.0f);
    for (int i = 0, n = Samples(0.2); i < n; ++i) {
      const float t = float(i) / kRate, white = noise_.Next();
      const float crack = (white - dull(white)) * std::exp(-t / 0.07f);
      out.Add(0.5f * velocity * (crack + 0.5f * Sine()(190.0f * t) * std::exp(-t / 0.04f)));
    }
  }

  void Hat(int step, float velocity) {
    Cursor out = At(step);
    LowPass dull(6000.0f);
    for (int i = 0, n = Samples(0.06); i < n; ++i) {
      const float t = float(i) / kRate, white = noise_.Next();
      out.Add(0.22f * velocity * (white - dull(white)) * std::exp(-t / 0.018f));
    }
  }

  Noise& noise() { return noise_; }

 private:
  template <Wave W>
  void ToneOf(int step, double seconds, float midi, const Instrument& voice, float velocity) {
    const float hz = MidiHz(midi);
    const int held = Samples(seconds), total = held + Samples(voice.release);
    Cursor out = At(step);
    LowPass filter(voice.cutoff);
    const float decayPerSample = std::exp(-1.0f / std::max(voice.decay * kRate, 1.0f));
    float level = 1.0f, phase = 0.0f, releaseFrom = 0.0f;
    for (int i = 0; i < total; ++i) {
      const float t = float(i) / kRate;
      float env;
      if (t < voice.attack) {
        env = t / voice.attack;
      } else if (i < held) {
        level *= decayPerSample;
        env = voice.sustain + (1.0f - voice.sustain) * level;
      } else {
        if (i == held) releaseFrom = voice.sustain + (1.0f - voice.sustain) * level;
        env = releaseFrom * (1.0f - float(i - held) / float(total - held));
      }
      // Vibrato of a fraction of a semitone: 2^(b/12) ~ 1 + b ln2 / 12.
      const float bend = voice.vibrato > 0.0f && t > 0.15f ? voice.vibrato * Sine()(5.5f * t) : 0.0f;
      phase += hz * (1.0f + bend * 0.05776f) / kRate;
      if (phase >= 1.0f) phase -= 1.0f;
      out.Add(filter(Oscillate<W>(phase)) * env * velocity * voice.gain);
    }
  }

  double stepSamples_;
  Buffer buffer_;
  Noise noise_{0xD405u};
};

// The MIDI note of scale step `step` (may pass an octave) above `base`.
int ScaleNote(const Song& song, int base, int step) {
  const int octave = step >= 0 ? step / 7 : -((6 - step) / 7);
  return base + song.mode[std::size_t(step - octave * 7)] + 12 * octave;
}

// Tone number 0..2 of a bar's chord (root, third, fifth), or '8' for the root an octave up.
int ChordTone(const Song& song, int bar, char letter, int base) {
  const int root = song.chords[std::size_t(bar)];
  if (letter == '8') return ScaleNote(song, base, root + 7);
  return ScaleNote(song, base, root + 2 * (letter - '0'));
}

void Drums(Loop& loop, const Song& song) {
  for (int bar = 0; bar < kBars; ++bar)
    for (int s = 0; s < kStepsPerBar; ++s) {
      const int step = bar * kStepsPerBar + s;
      const auto velocity = [](char c) { return c == 'x' ? 1.0f : c == 'o' ? 0.5f : 0.0f; };
      if (float v = velocity(song.kick[std::size_t(s)])) loop.Kick(step, v);
      if (float v = velocity(song.snare[std::size_t(s)])) loop.Snare(step, v);
      if (float v = velocity(song.hat[std::size_t(s)])) loop.Hat(step, v * (s % 4 == 0 ? 1.0f : 0.7f));
    }
}

// A tune pattern over every bar, following the chords.
void Pattern(Loop& loop, const Song& song, std::string_view pattern, int base, const Instrument& voice) {
  for (int bar = 0; bar < kBars; ++bar)
    for (int s = 0; s < kStepsPerBar; ++s) {
      const char c = pattern[std::size_t(s)];
      if (c == '.' || c == '-') continue;
      int length = 1;
      while (s + length < kStepsPerBar && pattern[std::size_t(s + length)] == '-') ++length;
      loop.Tone(bar * kStepsPerBar + s, loop.stepSeconds() * length * 0.9, float(ChordTone(song, bar, c, base)), voice,
                s % 4 == 0 ? 1.0f : 0.8f);
    }
}

void Pads(Loop& loop, const Song& song) {
  for (int bar = 0; bar < kBars; ++bar)
    for (char tone : std::string_view("012"))
      loop.Tone(bar * kStepsPerBar, loop.stepSeconds() * kStepsPerBar, float(ChordTone(song, bar, tone, song.key)),
                song.padVoice, 1.0f);
}

// A melody that lands on chord tones on the beats and walks the scale between them, in
// two-bar phrases; the last phrase comes home to the tonic so the loop resolves.
void Melody(Loop& loop, const Song& song) {
  constexpr std::array<std::string_view, 4> kRhythms{"x.x.x...x.x.x...", "x...x.x.x...x...", "x.xxx...x..x.x..",
                                                     "x..x..x.x...x.x."};
  constexpr std::string_view kPhraseEnd = "x.......x.......";
  Noise& rng = loop.noise();
  Noise choices(song.melodySeed);
  int step = 7;  // scale step above key + 12
  for (int bar = 0; bar < kBars; ++bar) {
    const std::string_view rhythm = bar % 2 == 1 ? kPhraseEnd : kRhythms[std::size_t(choices.Below(4))];
    for (int s = 0; s < kStepsPerBar; ++s) {
      if (rhythm[std::size_t(s)] != 'x') continue;
      const int chordRoot = song.chords[std::size_t(bar)];
      if (bar == kBars - 1 && s == 8) {
        step = 7;  // home
      } else if (s % 4 == 0) {
        // The chord tone nearest to where the tune is.
        int best = step, bestDistance = 99;
        for (int octave = 0; octave < 3; ++octave)
          for (int tone = 0; tone < 3; ++tone) {
            const int candidate = chordRoot + 2 * tone + 7 * octave;
            const int distance = std::abs(candidate - step) * 2 + choices.Below(2);
            if (candidate >= 3 && candidate <= 13 && distance < bestDistance) {
              best = candidate;
              bestDistance = distance;
            }
          }
        step = best;
      } else {
        step = std::clamp(step + (choices.Below(2) ? 1 : -1), 3, 13);
      }
      int length = 1;
      while (s + length < kStepsPerBar && rhythm[std::size_t(s + length)] == '.') ++length;
      loop.Tone(bar * kStepsPerBar + s, loop.stepSeconds() * std::min(length, 6) * 0.85,
                float(ScaleNote(song, song.key + 12, step - 7)), song.leadVoice, 0.8f + 0.2f * std::abs(rng.Next()));
    }
  }
}

Buffer RenderSong(const Song& song) {
  Loop loop(song);
  Drums(loop, song);
  Pattern(loop, song, song.bass, song.key - 24, song.bassVoice);
  Pattern(loop, song, song.arp, song.key + 12, song.arpVoice);
  Pads(loop, song);
  Melody(loop, song);
  return std::move(loop.buffer());
}

constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> kMixolydian{0, 2, 4, 5, 7, 9, 10};
constexpr std::array<int, 7> kDorian{0, 2, 3, 5, 7, 9, 10};

// The garage at midday: easy, bright, a bell arpeggio over a walking bass.
const Song kMenuSong{
    100.0f, 60, kMajor, {0, 4, 5, 3, 0, 4, 3, 4},
    "x.......x.......", "....x.......x...", "..x...x...x...x.",
    "0-----0-2---1---", "0.1.2.1.0.1.2.1.",
    {Wave::Triangle, 0.005f, 0.3f, 0.6f, 0.05f, 1200.0f, 0.45f},
    {Wave::Sine, 0.002f, 0.15f, 0.0f, 0.1f, 4000.0f, 0.22f},
    {Wave::Saw, 0.4f, 1.0f, 0.7f, 0.4f, 900.0f, 0.07f},
    {Wave::Triangle, 0.02f, 0.4f, 0.5f, 0.08f, 3000.0f, 0.28f, 0.15f},
    0x4D31u};

// Racing in the dirt: driving minor rock with an eighth-note saw bass.
const Song kDirtRush{
    140.0f, 57, kMinor, {0, 5, 2, 6, 0, 5, 6, 6},
    "x...x...x...x...", "....x.......x...", "x.x.x.x.x.x.x.x.",
    "0.0.0.0.0.0.8.0.", "0-1-2-1-0-1-2-8-",
    {Wave::Saw, 0.003f, 0.1f, 0.5f, 0.03f, 700.0f, 0.4f},
    {Wave::Square, 0.002f, 0.08f, 0.2f, 0.03f, 2000.0f, 0.1f},
    {Wave::Saw, 0.2f, 1.0f, 0.6f, 0.2f, 1400.0f, 0.05f},
    {Wave::Square, 0.01f, 0.3f, 0.6f, 0.05f, 2500.0f, 0.16f, 0.25f},
    0x2A77u};

// Big air: four on the floor, a bright mixolydian hook.
const Song kBigAir{
    128.0f, 55, kMixolydian, {0, 6, 3, 0, 0, 6, 3, 4},
    "x...x...x...x...", "....x.......x..o", "..x...x...x.x.x.",
    "0..0..0.0..0..8.", "0.2.1.2.0.2.1.2.",
    {Wave::Pulse, 0.003f, 0.15f, 0.4f, 0.04f, 900.0f, 0.38f},
    {Wave::Saw, 0.002f, 0.07f, 0.0f, 0.06f, 2600.0f, 0.16f},
    {Wave::Triangle, 0.3f, 1.0f, 0.7f, 0.3f, 2000.0f, 0.09f},
    {Wave::Pulse, 0.01f, 0.25f, 0.55f, 0.06f, 3200.0f, 0.15f, 0.2f},
    0x81A1u};

// Night run: a funky dorian groove with a syncopated bass.
const Song kNightRun{
    116.0f, 62, kDorian, {0, 3, 0, 3, 1, 4, 0, 6},
    "x..x..x...x..x..", "....x..o....x...", "xxx.xxx.xxx.xxx.",
    "0.08..0.2..1.8..", "..0...1...2...1.",
    {Wave::Square, 0.003f, 0.12f, 0.3f, 0.04f, 600.0f, 0.4f},
    {Wave::Sine, 0.003f, 0.2f, 0.1f, 0.1f, 3000.0f, 0.2f},
    {Wave::Saw, 0.5f, 1.0f, 0.8f, 0.5f, 700.0f, 0.07f},
    {Wave::Triangle, 0.02f, 0.3f, 0.6f, 0.1f, 2500.0f, 0.3f, 0.2f},
    0x91B7u};

}  // namespace

GameClips SynthesiseGameClips() {
  GameClips c;
  c.engineHum = ToClip("engine_hum", [] { return EngineHum(); }, 0.8f);
  c.click = ToClip("click", [] { return Click(2000.0f, 0.03f, 0xC11Cu); }, 0.7f);
  c.shortClick = ToClip("short_click", [] { return Click(3200.0f, 0.012f, 0x5C11u); }, 0.6f);
  c.startBeep = ToClip("start_beep", [] { return Beep(660.0f, 0.35f); }, 0.6f);
  c.greenBeep = ToClip("green_beep", [] { return Beep(1320.0f, 0.8f); }, 0.6f);
  c.gunShot = ToClip("gun_shot", [] { return GunShot(); }, 0.9f);
  c.missileWhoosh = ToClip("missile_whoosh", [] { return MissileWhoosh(); }, 0.8f);
  c.explosion = ToClip("explosion", [] { return Explosion(); }, 0.95f);
  c.nitroBurst = ToClip("nitro_burst", [] { return NitroBurst(); }, 0.8f);
  c.tyreChange = ToClip("tyre_change", [] { return TyreChange(); }, 0.7f);
  c.weaponPreview = ToClip("weapon_preview", [] { return WeaponCharge(); }, 0.7f);
  c.weaponPreview2 = ToClip("weapon_preview_2", [] { return MetalClank(); }, 0.7f);
  constexpr std::array<std::pair<const char*, const Song*>, GameClips::kMusicLoops> kSongs{
      {{"music_menu", &kMenuSong}, {"music_dirt_rush", &kDirtRush}, {"music_big_air", &kBigAir},
       {"music_night_run", &kNightRun}}};
  for (std::size_t i = 0; i < kSongs.size(); ++i) {
    const Song* song = kSongs[i].second;
    c.music[i] = ToClip(kSongs[i].first, [song] { return RenderSong(*song); }, 0.8f);
  }
  return c;
}

const GameClips& SharedGameClips() {
  static const GameClips clips = SynthesiseGameClips();
  return clips;
}

}  // namespace engine
