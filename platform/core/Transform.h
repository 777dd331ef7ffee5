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

  GameObject& gameObject() const { return owner_; }

  // Local pose, relative to the parent.
  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  void setLocalPosition(const glm::vec3& p) { localPosition_ = p; }
  void setLocalRotation(const glm::quat& r) { localRotation_ = glm::normalize(r); }
  void setLocalScale(const glm::vec3& s) { localScale_ = s; }
  glm::vec3 localEulerAngles() const { return QuatToEuler(localRotation_); }
  void setLocalEulerAngles(const glm::vec3& degrees) { localRotation_ = EulerToQuat(degrees); }

  // World pose.
  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 lossyScale() const;
  void setPosition(const glm::vec3& world);
  void setRotation(const glm::quat& world);
  glm::vec3 eulerAngles() const { return QuatToEuler(rotation()); }
  void setEulerAngles(const glm::vec3& degrees) { setRotation(EulerToQuat(degrees)); }
  void setPositionAndRotation(const glm::vec3& p, const glm::quat& r) { setPosition(p); setRotation(r); }

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }

  /// Model matrix: local space to world space.
  glm::mat4 localToWorld() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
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
  Transform* parent() const { return parent_; }
  /// Re-parents; with keepWorldPose the object stays where it is in the world.
  void SetParent(Transform* newParent, bool keepWorldPose = true);
  const std::vector<Transform*>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  Transform* GetChild(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  /// A descendant by name; "a/b" walks a path of names. nullptr when there is none.
  Transform* Find(std::string_view path) const;
  Transform* root();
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
