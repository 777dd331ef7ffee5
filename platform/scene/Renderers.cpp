/*
 * Puts each drawable component into its Registry while it is enabled and takes it out when
 * disabled, gives a mesh renderer its own material on request, and keeps the play clock of
 * particle systems.
 */
#include "platform/scene/Renderers.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"

namespace engine {

void MeshRenderer::OnEnable() { Registry<MeshRenderer>::Join(*this); }
void MeshRenderer::OnDisable() { Registry<MeshRenderer>::Leave(*this); }
void Light::OnEnable() { Registry<Light>::Join(*this); }
void Light::OnDisable() { Registry<Light>::Leave(*this); }
void Camera::OnEnable() { Registry<Camera>::Join(*this); }
void Camera::OnDisable() { Registry<Camera>::Leave(*this); }
void BlobShadow::OnEnable() { Registry<BlobShadow>::Join(*this); }
void BlobShadow::OnDisable() { Registry<BlobShadow>::Leave(*this); }
void TextLabel3D::OnEnable() { Registry<TextLabel3D>::Join(*this); }
void TextLabel3D::OnDisable() { Registry<TextLabel3D>::Leave(*this); }
void ParticleSystem::OnEnable() { Registry<ParticleSystem>::Join(*this); }
void ParticleSystem::OnDisable() { Registry<ParticleSystem>::Leave(*this); }

// Every call clones again, even if the first material is already private. Other holders keep the
// old one, and the vector owns what the returned pointer refers to.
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
  // A burst's last particles outlive it by one lifetime: with loop off and the other defaults,
  // this stays true until 2 seconds after Play.
  return loop || time().time() - playStart_ < duration + lifetime;
}

}  // namespace engine
