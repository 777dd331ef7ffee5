// The particle simulation, without drawing: emission at the system's rate and intensity,
// lifetimes, bursts, stopping, weather filling its box, and particles that stay with a moving
// emitter or stay behind it.
#include <gtest/gtest.h>

#include "platform/desktop/render/ParticleSimulator.h"
#include "platform/scene/Renderers.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::desktop::ParticleSimulator;

// Steps a ParticleSimulator over one ParticleSystem, with no drawing, and checks the particles it
// holds. SetUp loads a scene with that system; the tests change its settings, call Run to advance
// game and simulation together, and then look at the live particles. In each pass the game frame
// comes first, so the simulator steps with that frame's delta and clock.
struct Particles : ::testing::Test {
  mt::test::EngineFixture fx;
  ParticleSimulator sim;
  engine::ParticleSystem* system = nullptr;

  void SetUp() override {
    fx.Load([&](engine::Scene& s) {
      system = &s.CreateObject("emitter").AddComponent<engine::ParticleSystem>();
      system->emissionRate = 100;
      system->lifetime = 1.0f;
    });
  }
  // Frames of the game and of the simulation, at 60 per second.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      fx.RunFrames(1);
      sim.Step({system}, fx.time().deltaTime(), fx.time().time());
    }
  }
  // Needs an earlier Step that listed the system: front() on an empty list of emitters is
  // undefined.
  const std::vector<engine::desktop::Particle>& Live() const { return sim.emitters().front()->particles; }
};

TEST_F(Particles, RateTimesIntensityAndLifetimeSetTheCount) {
  struct Row {
    float rate, intensity, lifetime;
    std::size_t expected;
  };
  // The steady count is rate x intensity x lifetime: 60 x 1 x 0.5 gives 30. The tolerance is 30%
  // plus one, so that row passes from 20 to 40 and the zero row still allows one.
  for (const Row& r : {Row{100, 1, 1.0f, 100}, Row{100, 0.5f, 1.0f, 50}, Row{60, 1, 0.5f, 30}, Row{0, 1, 1.0f, 0}}) {
    system->emissionRate = r.rate;
    system->intensity = r.intensity;
    system->lifetime = r.lifetime;
    // A fresh simulator, so no particles carry over from the row before.
    sim = ParticleSimulator();
    Run(180);  // long past one lifetime: as many are born as die
    EXPECT_NEAR(double(Live().size()), double(r.expected), double(r.expected) * 0.3 + 1)
        << r.rate << "/s x " << r.intensity << " for " << r.lifetime << " s";
  }
}

TEST_F(Particles, StoppedSystemsDieOutAndBurstsEndByThemselves) {
  Run(30);
  ASSERT_FALSE(Live().empty());
  system->Stop();
  // The longest life is 1.25 s, or 75 frames, so 100 frames outlast even the last one born.
  Run(100);  // lifetimes vary up to 1.25 x
  EXPECT_TRUE(Live().empty());

  system->loop = false;
  system->duration = 0.2f;
  system->Play();
  // Twelve frames are the whole 0.2 s, which at 100 a second makes 20 particles.
  Run(12);
  const std::size_t burst = Live().size();
  EXPECT_NEAR(double(burst), 20.0, 3.0);
  Run(20);
  EXPECT_LE(Live().size(), burst) << "no more born after the burst";
}

TEST_F(Particles, WeatherFillsABoxAroundItsEmitterAndFalls) {
  system->kind = engine::ParticleKind::Rain;
  system->emissionRate = 2000;
  system->transform().setPosition({100, 0, -50});
  Run(30);
  ASSERT_GT(Live().size(), 500u);
  // The bounds start inside out, so the first particle sets both of them.
  glm::vec3 lo(1e9f), hi(-1e9f);
  for (const auto& p : Live()) {
    lo = glm::min(lo, p.position);
    hi = glm::max(hi, p.position);
    EXPECT_LT(p.velocity.y, -5.0f);
  }
  EXPECT_GT(hi.x - lo.x, 25.0f);
  EXPECT_GT(hi.z - lo.z, 25.0f);
  // Rain positions are compared with the emitter's place directly, so they are expected in world
  // space.
  EXPECT_NEAR((lo.x + hi.x) / 2, 100.0f, 3.0f);
  EXPECT_NEAR((lo.z + hi.z) / 2, -50.0f, 3.0f);
}

TEST_F(Particles, WorldSpaceParticlesStayBehindAMovingEmitter) {
  system->kind = engine::ParticleKind::Smoke;
  // Without a start speed the particles stay close to where they were born, within the 1 unit
  // allowed below.
  system->startSpeed = 0;
  for (bool world : {true, false}) {
    system->worldSpace = world;
    system->transform().setPosition({0, 0, 0});
    sim = ParticleSimulator();
    Run(10);
    system->transform().setPosition({50, 0, 0});
    // A step of zero seconds shows the simulator the emitter's new place without letting time
    // pass.
    sim.Step({system}, 0.0f, fx.time().time());
    const auto* e = sim.emitters().front();
    const glm::vec3 first = e->worldSpace ? e->particles.front().position
                                          : glm::vec3(e->toWorld * glm::vec4(e->particles.front().position, 1));
    EXPECT_NEAR(first.x, world ? 0.0f : 50.0f, 1.0f) << (world ? "world space" : "emitter space");
  }
}

TEST_F(Particles, SystemsThatAreGoneLoseTheirParticles) {
  Run(30);
  sim.Step({}, 1.0f / 60.0f, fx.time().time());
  EXPECT_TRUE(sim.emitters().empty());
  EXPECT_EQ(sim.particleCount(), 0u);
}

}  // namespace
