#pragma once
// Where the sun's shadow map can darken anything: a few boxes, in the sun's view, around the
// casters drawn into the map (one per cluster: a truck, a bunch of trucks) and stretched away
// from the sun as far as a shadow falls. What lies outside them is lit whatever the map holds,
// so it is shaded without looking the map up -- on a software rasteriser that lookup is a good
// part of every shadowed pixel's cost, far more than drawing the map.
#include <array>

#include <glm/glm.hpp>

namespace engine::desktop {

class ShadowReach {
 public:
  static constexpr int kMaxBoxes = 4;

  /// Nothing reached yet, seen by a sun whose view (world to the sun's eye space, looking down
  /// -Z towards the ground) is `sunView`.
  explicit ShadowReach(const glm::mat4& sunView);
  ShadowReach() : ShadowReach(glm::mat4(1.0f)) {}

  /// Grows the box of the caster's cluster around its bounding sphere, or starts a new one.
  void AddCaster(const glm::vec3& centre, float radius);
  /// Stretches the boxes away from the sun by `length` metres (how far below its casters a
  /// shadow still lands), clips their sides to the square of half side `halfExtent` around
  /// `focus` that the map covers, and joins the ones that then overlap.
  void Finish(float length, const glm::vec3& focus, float halfExtent);
  /// True when no caster was added (or none lies over the map).
  bool empty() const { return count_ == 0; }
  int boxes() const { return count_; }

  /// Whether a receiver's bounding sphere can lie in some caster's shadow.
  bool Reaches(const glm::vec3& centre, float radius) const;

 private:
  struct Box {
    glm::vec3 min, max;
  };
  static bool Overlap(const Box& a, const Box& b, float gap);
  void Join(int into, int from);

  glm::mat4 sunView_;
  std::array<Box, kMaxBoxes> boxes_{};
  int count_ = 0;
};

}  // namespace engine::desktop
