#include "platform/scene/Renderers.h"

#include "platform/core/Engine.h"

namespace engine {

Material* MeshRenderer::MakeMaterialUnique() {
  if (materials.empty() || !materials.front()) return nullptr;
  materials.front() = materials.front()->Clone();
  return materials.front().get();
}

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  playing_ = true;
  playStart_ = time().time();
}

void ParticleSystem::Stop() { playing_ = false; }

bool ParticleSystem::isPlaying() const {
  if (!playing_) return false;
  return loop || time().time() - playStart_ < duration + lifetime;
}

}  // namespace engine
