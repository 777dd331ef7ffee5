#pragma once
// Dark marks on the ground where a truck's tyres slide: one strip per wheel, laid in short
// quads while the wheel slips, in one mesh of a fixed number of quads that reuses its oldest
// quads once full (one draw for every mark in the scene).
#include <cstddef>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Material.h"
#include "platform/scene/Mesh.h"

namespace engine {
class CarController;
}

namespace mt::content {

class SkidMarks : public engine::Component {
 public:
  static constexpr std::size_t kMaxQuads = 600;
  std::shared_ptr<engine::Material> material;
  float minSkid = 0.3f;   // wheel slip (0 grip .. 1 sliding) from which a wheel marks the ground
  float width = 0.55f;    // metres
  float spacing = 0.7f;   // metres of travel per quad

  /// Quads laid since the scene started (the mesh holds the newest kMaxQuads of them).
  std::size_t laid() const { return laid_; }
  const engine::Mesh& mesh() const { return *mesh_; }

  void Awake() override;
  void LateUpdate() override;

 private:
  struct Strip {
    engine::Ref<engine::CarController> truck;
    int wheel = 0;
    bool marking = false;
    glm::vec3 last{0.0f};
  };
  void AddStripsForNewTrucks();
  void Follow(Strip& strip);
  void Lay(const glm::vec3& from, const glm::vec3& to, const glm::vec3& up);

  std::vector<Strip> strips_;
  std::shared_ptr<engine::Mesh> mesh_;
  std::size_t laid_ = 0;
};

}  // namespace mt::content
