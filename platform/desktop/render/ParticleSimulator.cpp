#include "platform/desktop/render/ParticleSimulator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/scene/Renderers.h"

namespace engine::desktop {
namespace {

// Size of the box rain and snow fill around their emitter, in metres (x/z half extent, height).
constexpr float kWeatherHalfWidth = 18.0f, kWeatherHeight = 14.0f;

float Uniform(std::uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return float(state >> 8) / float(1u << 24);
}

// A direction around +Z, up to `spread` x 180 degrees off it.
glm::vec3 Cone(std::uint32_t& rng, float spread) {
  const float cosMax = std::cos(spread * 3.14159265f);
  const float z = 1.0f - Uniform(rng) * (1.0f - cosMax);
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z)), a = Uniform(rng) * 6.2831853f;
  return {r * std::cos(a), r * std::sin(a), z};
}

}  // namespace

const ParticleLook& ParticleLookOf(ParticleKind kind) {
  using V = glm::vec4;
  static const std::array<ParticleLook, 11> kLooks{{
      // NitroFlame: a hot jet that cools to blue and shrinks.
      {true, 0.0f, 2.0f, -0.8f, 0.06f, false, 1.0f, V(1.0f, 0.85f, 0.45f, 1.0f), V(0.3f, 0.4f, 1.0f, 0.0f)},
      // Sparks: fast, tiny, falling.
      {true, -9.8f, 0.5f, -0.3f, 0.35f, false, 2.5f, V(1.0f, 0.9f, 0.5f, 1.0f), V(1.0f, 0.4f, 0.1f, 0.0f)},
      // Explosion: a fireball that swells, rises a little and darkens.
      {true, 1.0f, 3.0f, 2.5f, 1.0f, false, 1.0f, V(1.0f, 0.75f, 0.35f, 1.0f), V(0.35f, 0.1f, 0.05f, 0.0f)},
      // Smoke: rises, spreads, thins out.
      {false, 0.8f, 1.0f, 1.8f, 0.25f, false, 1.0f, V(0.45f, 0.45f, 0.45f, 0.55f), V(0.6f, 0.6f, 0.6f, 0.0f)},
      // WaterSplash: thrown up, falls back.
      {false, -9.8f, 0.3f, 0.6f, 0.35f, false, 1.0f, V(0.8f, 0.9f, 1.0f, 0.8f), V(0.85f, 0.92f, 1.0f, 0.0f)},
      // Dust: kicked up behind the wheels, hangs and billows.
      {false, -0.3f, 2.0f, 2.0f, 0.45f, false, 1.0f, V(0.62f, 0.52f, 0.4f, 0.5f), V(0.62f, 0.52f, 0.4f, 0.0f)},
      // Snow: drifts down.
      {false, 0.0f, 0.0f, 0.0f, 0.0f, true, 1.0f, V(1.0f, 1.0f, 1.0f, 0.9f), V(1.0f, 1.0f, 1.0f, 0.9f)},
      // Rain: streaks straight down.
      {false, 0.0f, 0.0f, 0.0f, 0.0f, true, 10.0f, V(0.75f, 0.8f, 0.9f, 0.45f), V(0.75f, 0.8f, 0.9f, 0.45f)},
      // Fire: licks upwards, flickering out.
      {true, 2.0f, 1.5f, -0.5f, 0.15f, false, 1.0f, V(1.0f, 0.6f, 0.2f, 1.0f), V(0.8f, 0.1f, 0.0f, 0.0f)},
      // MuzzleFlash: one bright puff.
      {true, 0.0f, 6.0f, 1.0f, 0.15f, false, 1.0f, V(1.0f, 0.95f, 0.6f, 1.0f), V(1.0f, 0.6f, 0.2f, 0.0f)},
      // RainSplash: a drop bursting on the ground, spreading as it goes.
      {false, -3.0f, 0.0f, 3.0f, 0.0f, true, 1.0f, V(0.85f, 0.9f, 1.0f, 0.6f), V(0.85f, 0.9f, 1.0f, 0.0f), true},
  }};
  const auto i = std::size_t(kind);
  return kLooks[i < kLooks.size() ? i : 0];
}

void ParticleSimulator::Step(const std::vector<const ParticleSystem*>& systems, float dt, double gameTime) {
  ++frame_;
  active_.clear();
  for (const ParticleSystem* system : systems) {
    Emitter& e = emitters_[system];
    // A new system at the address of a dead one starts afresh.
    if (e.seenFrame == 0 || e.alive.expired()) {
      e = Emitter{};
      e.alive = system->LifetimeToken();
      e.system = system;
      e.random ^= (++created_) * 0x85EBCA6Bu;  // each its own sequence, the same on every run
    }
    e.seenFrame = frame_;
    Advance(e, *system, dt, gameTime);
    active_.push_back(&e);
  }
  std::erase_if(emitters_, [&](const auto& entry) { return entry.second.seenFrame != frame_; });
}

void ParticleSimulator::Advance(Emitter& e, const ParticleSystem& system, float dt, double gameTime) {
  const ParticleLook& look = ParticleLookOf(system.kind);
  e.toWorld = system.transform().localToWorld();
  e.worldSpace = system.worldSpace || look.fillsArea;

  for (Particle& p : e.particles) {
    p.age += dt;
    p.velocity.y += look.gravity * dt;
    p.velocity *= std::max(0.0f, 1.0f - look.drag * dt);
    p.position += p.velocity * dt;
  }
  std::erase_if(e.particles, [](const Particle& p) { return p.age >= p.life; });

  if (system.playStartTime() != e.playStart) {
    e.playStart = system.playStartTime();
    e.owed = 0.0f;
  }
  const bool emitting = system.isPlaying() && (system.loop || gameTime - system.playStartTime() < system.duration);
  if (!emitting || dt <= 0.0f) return;
  e.owed += std::max(0.0f, system.emissionRate * system.intensity) * dt;
  while (e.owed >= 1.0f) {
    e.owed -= 1.0f;
    if (e.particles.size() >= kMaxPerSystem) continue;
    Emit(e, system, look);
  }
}

void ParticleSimulator::Emit(Emitter& e, const ParticleSystem& system, const ParticleLook& look) {
  Particle p;
  p.life = std::max(system.lifetime, 0.05f) * (0.75f + 0.5f * Uniform(e.random));
  p.size = std::max(system.startSize, 0.01f) * std::max(system.intensity, 0.1f) * (0.8f + 0.4f * Uniform(e.random));
  const glm::vec3 origin(e.toWorld[3]);
  if (look.fillsArea && look.onSurface) {
    p.position = origin + glm::vec3((Uniform(e.random) * 2 - 1) * kWeatherHalfWidth, 0.0f,
                                    (Uniform(e.random) * 2 - 1) * kWeatherHalfWidth);
    p.velocity = {0.0f, 0.6f, 0.0f};
    e.particles.push_back(p);
    return;
  }
  if (look.fillsArea) {
    const bool rain = look.stretch > 1.0f;
    p.position = origin + glm::vec3((Uniform(e.random) * 2 - 1) * kWeatherHalfWidth, Uniform(e.random) * kWeatherHeight,
                                    (Uniform(e.random) * 2 - 1) * kWeatherHalfWidth);
    const float fall = std::max(system.startSpeed, 0.5f) * (rain ? 4.0f : 0.5f);
    p.velocity = glm::vec3((Uniform(e.random) - 0.5f) * (rain ? 0.2f : 0.8f), -fall, (Uniform(e.random) - 0.5f) * 0.4f);
    p.life = kWeatherHeight / fall;
    p.age = 0.0f;
    e.particles.push_back(p);
    return;
  }
  const glm::vec3 local = Cone(e.random, look.spread) * system.startSpeed * (0.7f + 0.6f * Uniform(e.random));
  if (e.worldSpace) {
    p.position = origin;
    p.velocity = glm::mat3(e.toWorld) * local;
    const float scale = glm::length(glm::vec3(e.toWorld[2]));
    if (scale > 1e-6f) p.velocity /= scale;  // the emitter's scale sizes nothing but its own mesh
  } else {
    p.velocity = local;
  }
  e.particles.push_back(p);
}

std::size_t ParticleSimulator::particleCount() const {
  std::size_t n = 0;
  for (const Emitter* e : active_) n += e->particles.size();
  return n;
}

}  // namespace engine::desktop
