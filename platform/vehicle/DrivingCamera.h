#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Physics.h"

namespace engine {

class Camera;

/// The chase camera: behind and above a target truck, after every move of the frame
/// (LateUpdate). It swings round after the truck's heading and rises after its height with a
/// lag of its own, so turns show a little of the truck's side and jumps do not jolt the view; a
/// sphere swept from the truck keeps it out of the solid scenery in between.
class DrivingCamera : public Component {
 public:
  Ref<GameObject> playerCar;
  /// The truck's follow distance (the game eases it, e.g. during nitro), metres.
  float distance = 9.0f;
  /// Metres the view sits behind the follow distance (the scene's framing).
  float extraDistance = 0.0f;
  /// Metres above the truck's origin.
  float height = 3.5f;
  /// How far above the truck's origin the view looks, and how far ahead of it (metres).
  float lookHeight = 1.0f, lookAhead = 0.0f;
  /// How quickly it turns after the truck's heading and rises or falls after its height (1/s);
  /// 0 snaps.
  float followSmoothing = 4.0f;
  float heightSmoothing = 3.0f;
  /// What the view keeps out of (leave out the trucks themselves); nothing when 0.
  LayerMask obstacles = 0;
  /// Radius of the swept sphere and the least gap kept above the ground, metres.
  float clearance = 0.5f;
  /// The camera component under this object that renders the view.
  Camera* camera() const;

  void LateUpdate() override;

 private:
  /// Where the view would be with nothing in the way.
  glm::vec3 WantedPosition(const Transform& target, bool snap);
  /// `wanted` pulled in towards `pivot` in front of whatever solid lies between them.
  glm::vec3 ClearOfObstacles(const glm::vec3& pivot, const glm::vec3& wanted) const;

  const GameObject* following_ = nullptr;  // snaps into place when the target changes
  float yaw_ = 0.0f;                       // degrees, the eased heading
  float rise_ = 0.0f;                      // the eased height of the truck's origin
};

}  // namespace engine
