/*
 * Keeps up to four boxes in the sun's view that enclose the casters and, after Finish, the space
 * their shadows can fall through. The order is AddCaster for each caster, one Finish, then Reaches
 * for the receivers.
 */
#include "platform/desktop/render/ShadowReach.h"

#include <algorithm>
#include <cmath>

namespace engine::desktop {
namespace {

/// Casters closer than this (m) share a box: the parts of one truck, trucks side by side.
constexpr float kClusterGap = 2.0f;

}  // namespace

ShadowReach::ShadowReach(const glm::mat4& sunView) : sunView_(sunView) {}

// Boxes match when they are less than `gap` apart on all three axes; with a gap of 0, merely
// touching does not count.
bool ShadowReach::Overlap(const Box& a, const Box& b, float gap) {
  return glm::all(glm::lessThan(a.min, b.max + gap)) && glm::all(glm::lessThan(b.min, a.max + gap));
}

void ShadowReach::Join(int into, int from) {
  Box& a = boxes_[std::size_t(into)];
  const Box& b = boxes_[std::size_t(from)];
  a = {glm::min(a.min, b.min), glm::max(a.max, b.max)};
  // The last box fills the freed slot, so `into` must be the lower index or it could be the one
  // moved.
  boxes_[std::size_t(from)] = boxes_[std::size_t(--count_)];
}

void ShadowReach::AddCaster(const glm::vec3& centre, float radius) {
  const glm::vec3 p(sunView_ * glm::vec4(centre, 1.0f));
  const Box sphere{p - radius, p + radius};
  int nearest = -1;
  float nearestDistance = 1e30f;
  for (int i = 0; i < count_; ++i) {
    const Box& b = boxes_[std::size_t(i)];
    if (Overlap(b, sphere, kClusterGap)) {
      nearest = i;
      break;
    }
    const float d = glm::length(0.5f * (b.min + b.max) - p);
    if (d < nearestDistance) nearestDistance = d, nearest = i;
  }
  // The nearest box takes a distant caster only when all slots are full, so none is dropped.
  if (nearest >= 0 && (count_ == kMaxBoxes || Overlap(boxes_[std::size_t(nearest)], sphere, kClusterGap))) {
    Box& b = boxes_[std::size_t(nearest)];
    b = {glm::min(b.min, sphere.min), glm::max(b.max, sphere.max)};
    return;
  }
  boxes_[std::size_t(count_++)] = sphere;
}

void ShadowReach::Finish(float length, const glm::vec3& focus, float halfExtent) {
  const glm::vec2 middle(sunView_ * glm::vec4(focus, 1.0f));
  // `i` stays put after a removal, because the box moved into that slot is still unclipped.
  for (int i = 0; i < count_;) {
    Box& b = boxes_[std::size_t(i)];
    b.min = glm::vec3(glm::max(glm::vec2(b.min), middle - halfExtent), b.min.z - length);  // away from the sun is -Z
    b.max = glm::vec3(glm::min(glm::vec2(b.max), middle + halfExtent), b.max.z);
    if (b.max.x <= b.min.x || b.max.y <= b.min.y)
      boxes_[std::size_t(i)] = boxes_[std::size_t(--count_)];  // wholly off the map
    else
      ++i;
  }
  // Each join restarts the search, as the larger box may now overlap one already passed.
  for (bool joined = true; joined;) {  // a cluster grown into its neighbour becomes one
    joined = false;
    for (int i = 0; i < count_ && !joined; ++i)
      for (int j = i + 1; j < count_ && !joined; ++j)
        if (Overlap(boxes_[std::size_t(i)], boxes_[std::size_t(j)], 0.0f)) {
          Join(i, j);
          joined = true;
        }
  }
}

// Testing the sphere's box errs towards true, which costs a lookup but loses no shadow.
bool ShadowReach::Reaches(const glm::vec3& centre, float radius) const {
  const glm::vec3 p(sunView_ * glm::vec4(centre, 1.0f));
  const Box sphere{p - radius, p + radius};
  for (int i = 0; i < count_; ++i)
    if (Overlap(boxes_[std::size_t(i)], sphere, 0.0f)) return true;
  return false;
}

}  // namespace engine::desktop
