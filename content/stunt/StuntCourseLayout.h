#pragma once
// Everything the stunt course generator decides, as plain data: the deck pieces, ramps, gaps,
// bridges and half-pipes, the fences, the stunt objects, the catch fence below, the finish, the
// start and the computer driver's line. The course runs along +z from the level object's origin.
#include <vector>

#include <glm/glm.hpp>

namespace mt::content {

/// A box by its centre and size (x across the course, y up, z along it).
struct StuntBox {
  glm::vec3 centre{0.0f};
  glm::vec3 size{1.0f};
};

struct StuntCourseLayout {
  static constexpr float kDeckHeight = 5.0f;   // top of the deck above the ground
  static constexpr float kDeckWidth = 16.0f;
  static constexpr float kDeckThickness = 0.8f;
  static constexpr float kFenceHeight = 1.2f;
  static constexpr float kPipeFloor = 8.0f;    // flat floor of a half-pipe
  static constexpr float kPipeRadius = 3.0f;   // its curved walls
  static constexpr float kBankLip = 4.5f;      // a wall ride's bank starts this far off the line
  static constexpr float kBankRadius = 4.5f;   // and curves up this far

  std::vector<StuntBox> decks;    // drivable deck boxes: full width, and the narrow bridges
  std::vector<StuntBox> bridges;  // the narrow ones again, for whoever checks the course
  /// Wedges rising along +z: footprint centre on the deck top, size (width, height, length).
  std::vector<StuntBox> ramps;
  std::vector<StuntBox> takeoffs;  // the ramps that launch over a gap (also in `ramps`)
  /// Half-pipes: floor centre, size (floor width, wall height, length).
  std::vector<StuntBox> pipes;
  /// Wall rides: a quarter-circle bank rising from its lip on the deck top (centre: the lip, on
  /// the side of x it stands) out past the deck edge; size (radius, height, length).
  std::vector<StuntBox> banks;
  /// The open stretches between decks, along z (centre z, length).
  std::vector<glm::vec2> gaps;
  std::vector<StuntBox> fences;   // "stuntfence": along the deck edges, the end barrier
  std::vector<StuntBox> objects;  // "stuntobj"
  StuntBox catchFence;            // "Restfence": below the whole course
  StuntBox finish;                // "stuntfinishline" trigger across the deck
  glm::vec3 spawn{0.0f};          // the truck's start, facing +z
  std::vector<glm::vec3> route;   // the computer driver's line, on the deck
  std::vector<glm::vec3> pillars; // feet of the deck's supports
  float length = 0.0f;            // start to the end barrier
};

}  // namespace mt::content
