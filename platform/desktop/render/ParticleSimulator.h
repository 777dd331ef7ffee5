#pragma once
// The particles of every particle system, simulated on the CPU from the system's settings and
// its kind (a nitro flame streams hot and fades blue, sparks fall, smoke rises and spreads, rain
// and snow fill a box around the emitter). GL-free, so it is tested without a window.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class ParticleSystem;
enum class ParticleKind;
}  // namespace engine

namespace engine::desktop {

struct Particle {
  glm::vec3 position{0.0f};  // world space, or the emitter's space when it does not emit into the world
  glm::vec3 velocity{0.0f};
  float age = 0.0f;
  float life = 1.0f;
  float size = 0.5f;
};

/// How a kind of particle looks and moves.
struct ParticleLook {
  bool additive;        // glows (fire, sparks) rather than covers (smoke, rain)
  float gravity;        // m/s^2 upwards (negative falls)
  float drag;           // 1/s
  float growth;         // size change per lifetime, relative (-1 shrinks to nothing)
  float spread;         // 0 a straight jet along the emitter's forward .. 1 every direction
  bool fillsArea;       // spawns in a box around the emitter and falls (weather)
  float stretch;        // length / width along the velocity (rain streaks)
  glm::vec4 startColor, endColor;
  bool onSurface = false;  // with fillsArea: spawns on the emitter's level, not in a box above it
};
const ParticleLook& ParticleLookOf(ParticleKind kind);

class ParticleSimulator {
 public:
  struct Emitter {
    std::weak_ptr<const void> alive;  // the system's lifetime token
    const ParticleSystem* system = nullptr;
    glm::mat4 toWorld{1.0f};
    bool worldSpace = true;
    std::vector<Particle> particles;
    float owed = 0.0f;  // fraction of a particle carried to the next frame
    double playStart = -1.0;
    std::uint32_t random = 0x9E3779B9u;
    std::uint64_t seenFrame = 0;
  };

  static constexpr std::size_t kMaxPerSystem = 4000;

  /// Advances every system of this frame by `dt` game seconds; systems not listed lose their
  /// particles. `gameTime` ages bursts.
  void Step(const std::vector<const ParticleSystem*>& systems, float dt, double gameTime);
  const std::vector<const Emitter*>& emitters() const { return active_; }
  std::size_t particleCount() const;

 private:
  void Advance(Emitter& e, const ParticleSystem& system, float dt, double gameTime);
  void Emit(Emitter& e, const ParticleSystem& system, const ParticleLook& look);

  std::unordered_map<const ParticleSystem*, Emitter> emitters_;
  std::vector<const Emitter*> active_;
  std::uint64_t frame_ = 0;
  std::uint32_t created_ = 0;
};

}  // namespace engine::desktop
