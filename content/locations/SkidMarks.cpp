/*
 * Turns the slides of truck wheels into flat quads on the ground. A late update first gives newly
 * found trucks their strips, then follows each strip from its last noted contact point to the
 * present one. Finished pieces go into one mesh shared by all strips, with laid_ choosing the
 * slot, so Awake has to build that mesh before anything is laid.
 */
#include "content/locations/SkidMarks.h"

#include <algorithm>

#include "content/locations/QuadPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/scene/Renderers.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSettings.h"

namespace mt::content {
namespace {

constexpr float kAboveGround = 0.04f;  // over the road surface, under nothing else

}  // namespace

void SkidMarks::Awake() {
  mesh_ = AttachQuadPool(gameObject(), "skid_marks", kMaxQuads, material);
  mesh_->uvs.assign(kMaxQuads * 4, glm::vec2(0.0f));
}

void SkidMarks::AddStripsForNewTrucks() {
  for (engine::CarController* truck : scene().FindObjectsOfType<engine::CarController>()) {
    if (std::any_of(strips_.begin(), strips_.end(), [&](const Strip& s) { return s.truck.get() == truck; })) continue;
    for (int w = 0; w < 4; ++w) strips_.push_back({truck, w});
  }
}

void SkidMarks::Lay(const glm::vec3& from, const glm::vec3& to, const glm::vec3& up) {
  const glm::vec3 along = to - from;
  glm::vec3 across = glm::cross(up, along);
  // A step of almost no length, or one that runs along up, has no sideways direction, and
  // normalizing it would give NaN.
  if (glm::length(across) < 1e-4f) return;
  across = glm::normalize(across) * (width * 0.5f);
  // laid_ keeps counting past the limit and the remainder picks the slot: quad 599 starts at
  // vertex 2396, quad 600 is back at vertex 0, over the oldest.
  const std::size_t b = (laid_ % kMaxQuads) * 4;
  const glm::vec3 lift = up * kAboveGround;
  mesh_->positions[b + 0] = from - across + lift;
  mesh_->positions[b + 1] = from + across + lift;
  mesh_->positions[b + 2] = to - across + lift;
  mesh_->positions[b + 3] = to + across + lift;
  for (std::size_t k = 0; k < 4; ++k) mesh_->normals[b + k] = up;
  mesh_->uvs[b + 0] = {0, 0};
  mesh_->uvs[b + 1] = {1, 0};
  mesh_->uvs[b + 2] = {0, 1};
  mesh_->uvs[b + 3] = {1, 1};
  ++laid_;
  ShowQuads(*mesh_, laid_);
  ++mesh_->version;
}

void SkidMarks::Follow(Strip& strip) {
  const engine::CarController* truck = strip.truck.get();
  if (!truck || !truck->gameObject().activeInHierarchy()) {
    strip.marking = false;
    return;
  }
  const auto& wheels = truck->wheels();
  // Strips are made for wheel indexes 0 to 3 whatever the truck has, so the surplus ones stop
  // here.
  if (std::size_t(strip.wheel) >= wheels.size()) return;
  const auto& wheel = wheels[std::size_t(strip.wheel)];
  const glm::vec3 up = truck->transform().up();
  const glm::vec3 contact = wheel.position - up * truck->tuning.wheelRadius;
  const bool slipping = wheel.grounded && wheel.skid >= minSkid && engine::VehicleSettings::Get().skidMarks;
  if (!slipping) {
    strip.marking = false;
    return;
  }
  // The first slipping frame just notes where the slide begins; otherwise a quad would stretch
  // across the gap from the end of the previous slide.
  if (!strip.marking) {
    strip.marking = true;
    strip.last = contact;
    return;
  }
  if (glm::distance(contact, strip.last) < spacing) return;
  Lay(strip.last, contact, up);
  strip.last = contact;
}

void SkidMarks::LateUpdate() {
  AddStripsForNewTrucks();
  for (Strip& strip : strips_) Follow(strip);
}

}  // namespace mt::content
