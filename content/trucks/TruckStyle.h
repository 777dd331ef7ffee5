#pragma once
// How each truck template looks: colours, decal and the shape of its body. Its name and tuning
// (mass, engine, grip, camera) live in data/vehicles/<file>.toml.
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace mt::content {

enum class CabShape { Pickup, Long, Low, Tall };

struct TruckStyle {
  std::string file;       // data/vehicles/<file>.toml
  glm::vec4 body, trim;   // paint and the dark parts (frame, fenders, bars)
  int decal = 0;          // DecalTexture kind on the flanks; -1 for none (the opponents)
  glm::vec4 decalColour{1.0f};  // also the colour of the stripes
  CabShape cab = CabShape::Pickup;
  float bodyLength = 1.0f;  // scales the body along the truck
  bool rollBar = false, lightBar = false, bullBar = false, stacks = false, spoiler = false;
};

/// The player's race trucks, in the order of the saved "selectedRaceCar".
const std::vector<TruckStyle>& RaceTruckStyles();
/// The player's combat trucks, in the order of the saved "selectedCombatCar".
const std::vector<TruckStyle>& CombatTruckStyles();
/// The armed enemies of the combat events, by enemy slot.
const std::vector<TruckStyle>& CombatEnemyStyles();
/// The race opponents, by opponent slot.
const std::vector<TruckStyle>& OpponentStyles();

}  // namespace mt::content
