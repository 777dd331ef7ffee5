#pragma once
// Static geometry gathered per material and handed to the renderer as one mesh each, so a
// stretch of fence or a patch of forest costs one draw per material, not one per piece.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Material.h"
#include "platform/scene/Mesh.h"

namespace engine {
class Scene;
class Transform;
class GameObject;
}  // namespace engine

namespace mt::content {

/// Unit primitives, made once: box 1 x 1 x 1, cylinder and cone of radius 0.5 and height 1
/// (centred), sphere of radius 0.5. Scale them with the placement matrix.
const engine::Mesh& UnitBox();
const engine::Mesh& UnitCylinder();
const engine::Mesh& UnitCone();
const engine::Mesh& UnitSphere();

/// Placement: translate, turn by yaw (degrees), scale.
glm::mat4 Place(const glm::vec3& position, float yawDegrees, const glm::vec3& scale);
glm::mat4 Place(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale);

class MeshBatch {
 public:
  void Add(const std::shared_ptr<engine::Material>& material, const engine::Mesh& mesh, const glm::mat4& placement);
  /// The same, with every vertex of this copy tinted by `tint` (variety within one material).
  void Add(const std::shared_ptr<engine::Material>& material, const engine::Mesh& mesh, const glm::mat4& placement,
           const glm::vec4& tint);
  bool empty() const { return parts_.empty(); }
  /// One object per material under `parent`, each with a MeshRenderer; the batch is emptied.
  std::vector<engine::GameObject*> Emit(engine::Scene& scene, engine::Transform* parent, const std::string& name);

 private:
  struct Part {
    std::shared_ptr<engine::Material> material;
    std::shared_ptr<engine::Mesh> mesh;
  };
  std::vector<Part> parts_;
};

}  // namespace mt::content
