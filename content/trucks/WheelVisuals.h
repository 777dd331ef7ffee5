#pragma once
// Puts a truck's wheel models where its car controller's wheels are after each physics step
// (on the suspension, steered and spinning), and stretches its shocks and axles between the
// frame and the wheel hubs, so the suspension works as the wheels travel. All the shocks are one
// mesh, rebuilt each frame, and both axles another: two draws, not one per link.
#include <array>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class CarController;
struct Mesh;
}

namespace mt::content {

class WheelVisuals : public engine::Component {
 public:
  /// A shock absorber: from a point on the frame to a point beside a wheel's hub.
  struct Strut {
    int wheel = 0;
    glm::vec3 top{0.0f};        // on the frame, in the truck's space
    glm::vec3 hubOffset{0.0f};  // from the wheel's centre, in the truck's space
    float thickness = 0.15f;
  };
  /// A beam axle between a left wheel and the right one beside it.
  struct Axle {
    int left = 0;        // the left wheel; the right one is the next
    float inset = 0.3f;  // from each wheel's centre towards the middle (m)
  };

  /// Front left, front right, rear left, rear right (the controller's order).
  std::array<engine::Ref<engine::GameObject>, 4> wheels;
  std::vector<Strut> struts;
  std::vector<Axle> axles;
  /// The meshes, in the truck's own space, the struts and the axles are drawn as.
  std::shared_ptr<engine::Mesh> strutMesh, axleMesh;

  void LateUpdate() override;

  /// The placement that stretches a unit cylinder (its axis along Y) from `from` to `to`,
  /// `thickness` across.
  static glm::mat4 Stretch(const glm::vec3& from, const glm::vec3& to, float thickness);

 private:
  engine::Ref<engine::CarController> car_;
};

}  // namespace mt::content
