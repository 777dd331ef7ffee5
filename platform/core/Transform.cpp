/*
 * Converts poses between local and world space by walking the parent chain on each call. No world
 * value is cached, so a change to a parent shows in its descendants at the next read. World
 * setters first convert into the parent's space and store only local values. SetParent edits both
 * ends of the link and refuses loops, which the walks up and down the hierarchy rely on to end.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"

namespace engine {

glm::quat EulerToQuat(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::vec3 QuatToEuler(const glm::quat& q) {
  // Inverse of EulerToQuat: R = Ry * Rx * Rz, so m[2][1] (row 1, column 2) = -sin(x).
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // Rounding can push the entry just past 1, where asin would return NaN.
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX), y, z;
  if (std::abs(sinX) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {  // looking straight up or down: yaw and roll are one turn, keep it in yaw
    // Here cos(x) is almost 0, so the entries used above are too small to give an angle. With z
    // taken as 0 the first column is (cos y, 0, -sin y), which still holds the yaw.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  auto wrap = [](float rad) {
    float d = glm::degrees(rad);
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative angle such as -0.000001 plus 360 rounds to exactly 360 in a float; returning
    // 0 keeps the range half-open.
    return d >= 360.0f ? 0.0f : d;
  };
  return {wrap(x), wrap(y), wrap(z)};
}

// World poses are composed from the local position, rotation and scale of each ancestor, with
// no matrices: this runs for every moving object every frame.

glm::vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::rotation() const {
  glm::quat world = localRotation_;
  // Each ancestor multiplies on the left because its turn applies after those below it. The final
  // normalize removes the rounding error the products gather.
  for (const Transform* t = parent_; t; t = t->parent_) world = t->localRotation_ * world;
  return parent_ ? glm::normalize(world) : world;
}

glm::vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(const glm::vec3& world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

void Transform::setRotation(const glm::quat& world) {
  // Solves parent * local = world for local, so the parent's inverse goes on the left.
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

glm::mat4 Transform::localToWorld() const {
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1.0f), localScale_);
  return parent_ ? parent_->localToWorld() * local : local;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  const glm::vec3 inParent = localPosition_ + localRotation_ * (localScale_ * local);
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  const glm::vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  // Undoes TransformPoint in reverse order: offset, rotation, then scale. With local position (1,
  // 0, 0), no rotation and scale 2, the parent-space point (5, 0, 0) becomes (4, 0, 0), then (2,
  // 0, 0).
  const glm::vec3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
  // A zero scale squashes an axis flat; map it to the plane rather than divide by zero.
  auto unscale = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
  return {unscale(unrotated.x, localScale_.x), unscale(unrotated.y, localScale_.y), unscale(unrotated.z, localScale_.z)};
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
  return glm::inverse(rotation()) * world;
}

void Transform::Rotate(const glm::vec3& degrees, Space space) {
  const glm::quat turn = EulerToQuat(degrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's;
  // swapping the two changes the result once the object is already rotated.
  if (space == Space::Self) setLocalRotation(localRotation_ * turn);
  else setRotation(turn * rotation());
}

void Transform::RotateAround(const glm::vec3& axis, float degrees, Space space) {
  // A near-zero axis has no direction to normalise, so the call leaves the rotation alone.
  if (glm::length(axis) < 1e-6f) return;
  const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  if (space == Space::Self) setLocalRotation(localRotation_ * turn);
  else setRotation(turn * rotation());
}

void Transform::Translate(const glm::vec3& delta, Space space) {
  // A Self delta is rotated but not scaled, so its length is in world units even under a scaled
  // parent.
  setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  const glm::vec3 to = target - position();
  if (glm::length(to) < 1e-6f) return;
  const glm::vec3 fwd = glm::normalize(to);
  glm::vec3 right = glm::cross(worldUp, fwd);
  // The cross product vanishes when forward lies along `worldUp`, so +Z stands in for it. With the
  // default up and a target straight overhead, right becomes (-1, 0, 0) and up (0, 0, 1).
  if (glm::length(right) < 1e-6f) right = glm::cross(glm::vec3(0, 0, 1), fwd);  // looking along up
  right = glm::normalize(right);
  const glm::vec3 up = glm::cross(fwd, right);
  setRotation(glm::quat_cast(glm::mat3(right, up, fwd)));
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
  if (newParent == parent_ || newParent == this) return;
  if (newParent && newParent->IsChildOf(*this)) return;  // would make a loop
  // The world pose must be read before the link changes, since both calls go through parent_.
  // Scale is not carried over: localScale_ stays, so the world scale may differ under the new
  // parent.
  const glm::vec3 worldPos = position();
  const glm::quat worldRot = rotation();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPose) {
    setPosition(worldPos);
    setRotation(worldRot);
  }
  // Told last, when the links and pose are settled; the early returns above skip it.
  owner_.OnParentChanged();
}

// Matches names one level at a time, so a name without a slash finds direct children only. With
// two children called "a", "a/b" tries the second if the first has no "b".
Transform* Transform::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject().name() != head) continue;
    if (slash == std::string_view::npos) return child;
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// Starts at this transform itself, so an object counts as its own child.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

}  // namespace engine
