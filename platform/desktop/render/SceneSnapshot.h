#pragma once
// What one frame draws, gathered from the scene once and shared by every camera: the meshes of
// active objects with enabled renderers, the sun, the cameras in depth order, the particle
// systems and the 3D labels, each in creation order. Reading only: the renderer never changes
// the scene.
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Scene;
class Camera;
class MeshRenderer;
class Material;
class ParticleSystem;
class TextLabel3D;
class Light;
class BlobShadow;
struct Mesh;
struct RenderSettings;
}  // namespace engine

namespace engine::desktop {

struct DrawItem {
  const MeshRenderer* renderer = nullptr;
  const std::shared_ptr<Mesh>* mesh = nullptr;          // the renderer's own pointer
  const std::shared_ptr<Material>* material = nullptr;  // null: the default material
  glm::mat4 model{1.0f};
  glm::vec3 centre{0.0f};  // world bounding sphere
  float radius = 0.0f;
};

struct Sun {
  glm::vec3 towardsLight{0.3f, 0.8f, -0.5f};
  glm::vec3 color{0.0f};  // colour x intensity; black when the scene has no directional light
};

/// Below this brightness (the brightest channel of the sun's colour x intensity) the scene
/// counts as dim: night and rain, when headlights and street lamps come on.
inline constexpr float kDimSunBrightness = 0.75f;

struct SceneSnapshot {
  std::vector<DrawItem> items;
  Sun sun;
  /// Point and spot lights that shine now (those for dim scenes only when the sun is dim).
  std::vector<const Light*> localLights;
  std::vector<const BlobShadow*> blobs;
  std::vector<const Camera*> cameras;  // enabled, active, lowest depth first
  std::vector<const ParticleSystem*> particles;
  std::vector<const TextLabel3D*> labels;
  const RenderSettings* settings = nullptr;
};

/// Reads the scene's registries of switched-on renderers, cameras, lights, blob shadows, particle
/// systems and labels each frame (no walk over the scene); remembers mesh bounds per mesh version.
class SceneCollector {
 public:
  void Collect(Scene& scene, SceneSnapshot& out);

 private:
  struct Bounds {
    std::weak_ptr<Mesh> mesh;
    std::uint32_t version = 0;
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
  };
  const Bounds& BoundsOf(const std::shared_ptr<Mesh>& mesh);

  std::unordered_map<const Mesh*, Bounds> bounds_;
  int framesSincePurge_ = 0;
};

}  // namespace engine::desktop
