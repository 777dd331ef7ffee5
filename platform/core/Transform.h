#pragma once
// Position, rotation and scale of a scene object, local to its parent and in the world.
//
// Axes: +Y is up, +Z is forward and +X is right (right = up x forward). A positive turn about
// the up axis swings forward towards right, i.e. clockwise seen from above. Angles in degrees;
// Euler angles apply Z, then X, then Y (roll, pitch, yaw), as level files write them.
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

enum class Space { Self, World };

/// Rotation from Euler angles in degrees (Z, then X, then Y).
glm::quat EulerToQuat(const glm::vec3& degrees);
/// Euler angles in degrees, each in [0, 360), of a rotation.
glm::vec3 QuatToEuler(const glm::quat& rotation);

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  /// The object it belongs to.
  GameObject& gameObject() const { return owner_; }

  // Local pose, relative to the parent.
  /// Position in the parent's space.
  const glm::vec3& localPosition() const { return localPosition_; }
  /// Rotation relative to the parent.
  const glm::quat& localRotation() const { return localRotation_; }
  /// Scale along the object's own axes.
  const glm::vec3& localScale() const { return localScale_; }
  void setLocalPosition(const glm::vec3& p) { localPosition_ = p; }
  /// Kept normalised.
  void setLocalRotation(const glm::quat& r) { localRotation_ = glm::normalize(r); }
  void setLocalScale(const glm::vec3& s) { localScale_ = s; }
  /// The local rotation as Euler angles (degrees, Z then X then Y).
  glm::vec3 localEulerAngles() const { return QuatToEuler(localRotation_); }
  void setLocalEulerAngles(const glm::vec3& degrees) { localRotation_ = EulerToQuat(degrees); }

  // World pose.
  /// Position in the world.
  glm::vec3 position() const;
  /// Rotation in the world.
  glm::quat rotation() const;
  /// World scale: the local scales multiplied up the hierarchy.
  glm::vec3 lossyScale() const;
  /// Moves the object to a world position (its local position follows from its parent).
  void setPosition(const glm::vec3& world);
  /// Turns the object to a world rotation.
  void setRotation(const glm::quat& world);
  /// The world rotation as Euler angles (degrees).
  glm::vec3 eulerAngles() const { return QuatToEuler(rotation()); }
  void setEulerAngles(const glm::vec3& degrees) { setRotation(EulerToQuat(degrees)); }
  /// Both at once, as a reset or a spawn does.
  void setPositionAndRotation(const glm::vec3& p, const glm::quat& r) { setPosition(p); setRotation(r); }

  /// The object's +Z, +Y and +X in the world.
  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }

  /// Model matrix: local space to world space.
  glm::mat4 localToWorld() const;
  /// A point in the object's space, in the world (scale included); and back.
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  /// A direction in the object's space, in the world (rotation only); and back.
  glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
  glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

  /// Turns by Euler angles (degrees), about the object's own axes or the world's.
  void Rotate(const glm::vec3& degrees, Space space = Space::Self);
  /// Turns by `degrees` about `axis`.
  void RotateAround(const glm::vec3& axis, float degrees, Space space = Space::Self);
  /// Moves by `delta`, measured along the object's own axes or the world's.
  void Translate(const glm::vec3& delta, Space space = Space::Self);
  /// Points forward at `target`, keeping up as close to `worldUp` as possible.
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

  // Hierarchy.
  /// The parent, or nullptr at the top.
  Transform* parent() const { return parent_; }
  /// Re-parents; with keepWorldPose the object stays where it is in the world.
  void SetParent(Transform* newParent, bool keepWorldPose = true);
  /// The children, in the order they were parented.
  const std::vector<Transform*>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  /// The child at `index`, or nullptr past the end.
  Transform* GetChild(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  /// A descendant by name; "a/b" walks a path of names. nullptr when there is none.
  Transform* Find(std::string_view path) const;
  /// The top of its hierarchy (itself when it has no parent).
  Transform* root();
  /// Whether `ancestor` is this one or above it.
  bool IsChildOf(const Transform& ancestor) const;

 private:
  GameObject& owner_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
