#pragma once
// The lights mirrored in a wet road: a soft streak on the ground under each light, stretching
// towards the viewer, the way a wet surface smears what shines above it. The street lamps stand
// still and are given once; the trucks' head and tail lights are found every frame. One mesh of
// a fixed number of quads, laid anew each frame (one draw for every streak).
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Material.h"
#include "platform/scene/Mesh.h"

namespace mt::content {

class WetReflections : public engine::Component {
 public:
  static constexpr std::size_t kMaxStreaks = 48;

  /// A light that stands still: where it glows and where the ground under it is, in this
  /// object's coordinates (it sits at its parent's origin).
  struct Lamp {
    glm::vec3 head{0.0f};
    float groundY = 0.0f;
    glm::vec3 colour{1.0f};
  };
  std::vector<Lamp> lamps;
  std::shared_ptr<engine::Material> material;
  /// What counts as ground under a moving light.
  engine::LayerMask ground = engine::kAllLayers;
  /// Lights further than this from the view leave no streak; nearer ones fade in.
  float reach = 110.0f;
  float brightness = 0.75f;

  /// Streaks laid in the last frame.
  std::size_t shown() const { return shown_; }
  const engine::Mesh& mesh() const { return *mesh_; }

  void Awake() override;
  void LateUpdate() override;

 private:
  struct Source {
    glm::vec3 light;  // local
    glm::vec3 foot;   // local, on the ground under it
    glm::vec3 colour;
    float strength;
  };
  std::optional<glm::vec3> ViewPosition() const;
  void GatherMovingLights(const glm::vec3& view, std::vector<Source>& out) const;
  void Lay(const Source& source, const glm::vec3& view);
  void FoldUnused(const glm::vec3& at);

  std::shared_ptr<engine::Mesh> mesh_;
  std::size_t shown_ = 0;
};

/// The streaks' material: a soft streak texture, blended over the road, unlit.
std::shared_ptr<engine::Material> MakeWetStreakMaterial();

}  // namespace mt::content
