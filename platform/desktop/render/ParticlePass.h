#pragma once
// Every live particle as a camera-facing quad, in one draw: sorted back to front, with
// premultiplied alpha so glowing (additive) and covering (alpha) particles share the batch.
#include <vector>

#include "platform/desktop/gl/BillboardVertex.h"
#include "platform/desktop/gl/GlProgram.h"
#include "platform/desktop/gl/GpuTexture.h"
#include "platform/desktop/render/ParticleSimulator.h"
#include "platform/desktop/render/SceneLook.h"
#include "platform/desktop/render/ViewMath.h"

namespace engine::desktop {

/// How much of a particle `depth` metres in front of the lens shows (0..1): all of it once it is
/// a few of its sizes away, nothing right at the lens.
float NearFade(float depth, float halfSize);

class ParticlePass {
 public:
  ParticlePass();
  ParticlePass(const ParticlePass&) = delete;
  ParticlePass& operator=(const ParticlePass&) = delete;

  void Draw(const CameraView& view, const ParticleSimulator& particles, const SceneLook& look);

 private:
  using Vertex = BillboardVertex;  // colour premultiplied; alpha 0 adds light
  struct Sorted {
    float depth;
    const ParticleSimulator::Emitter* emitter;
    const Particle* particle;
  };
  void EnsureCapacity(std::size_t quads);

  GlProgram program_;
  GpuTexture sprite_;
  VertexArray quads_{sizeof(Vertex), kBillboardAttributes, true};
  std::size_t capacity_ = 0;
  std::vector<Sorted> sorted_;
  std::vector<Vertex> vertices_;
};

}  // namespace engine::desktop
