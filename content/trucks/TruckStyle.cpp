/*
 * Builds four fixed lists of truck looks: the player's race trucks, the player's combat trucks,
 * the combat enemies and the race opponents. Each list is a function-local static filled by a
 * lambda on the first call; later calls return a reference to the same const vector, which lives
 * until the program ends. Within a lambda, Style makes an entry from its main values, and the
 * statement after it switches on the body extras. The order of entries is part of the data, since
 * a saved selection or a slot stands for a position in the list.
 */
#include "content/trucks/TruckStyle.h"

namespace mt::content {
namespace {

// Sets the fields that every entry in this file states. The five extras (roll bar, light bar, bull
// bar, stacks, spoiler) keep their false defaults, so the lists name only those a truck carries.
TruckStyle Style(const char* file, glm::vec4 body, glm::vec4 trim, int decal, glm::vec4 decalColour, CabShape cab,
                 float length) {
  TruckStyle s;
  s.file = file;
  s.body = body;
  s.trim = trim;
  s.decal = decal;
  s.decalColour = decalColour;
  s.cab = cab;
  s.bodyLength = length;
  return s;
}

}  // namespace

const std::vector<TruckStyle>& RaceTruckStyles() {
  // The language runs this initialiser once, even when several threads make the first call
  // together. Filling a local vector inside the lambda lets the finished list be const.
  static const std::vector<TruckStyle> styles = [] {
    std::vector<TruckStyle> s;
    // Mud Runner, Dust Devil, Thunder Hoof, Sky Breaker.
    s.push_back(Style("race_truck_1", {0.45f, 0.32f, 0.16f, 1}, {0.12f, 0.12f, 0.13f, 1}, 0, {0.95f, 0.8f, 0.2f, 1},
                      CabShape::Pickup, 1.0f));
    // back() is the entry just pushed, so extras must be set before the next push_back; moved
    // below it, this line would put the roll bar on the second truck.
    s.back().rollBar = true;
    s.push_back(Style("race_truck_2", {0.92f, 0.72f, 0.3f, 1}, {0.1f, 0.1f, 0.1f, 1}, 1, {0.85f, 0.25f, 0.05f, 1},
                      CabShape::Low, 0.97f));
    s.back().spoiler = s.back().stacks = true;
    s.push_back(Style("race_truck_3", {0.12f, 0.28f, 0.75f, 1}, {0.8f, 0.82f, 0.85f, 1}, 2, {1.0f, 1.0f, 1.0f, 1},
                      CabShape::Tall, 1.04f));
    s.back().bullBar = s.back().lightBar = true;
    s.push_back(Style("race_truck_4", {0.55f, 0.8f, 0.95f, 1}, {0.95f, 0.95f, 0.97f, 1}, 3, {0.1f, 0.15f, 0.4f, 1},
                      CabShape::Long, 1.08f));
    s.back().rollBar = s.back().lightBar = s.back().spoiler = true;
    return s;
  }();
  return styles;
}

// A new truck belongs at the end: inserted earlier, it would shift the later ones by one place,
// and a saved selection would then mean a different truck.
const std::vector<TruckStyle>& CombatTruckStyles() {
  static const std::vector<TruckStyle> styles = [] {
    std::vector<TruckStyle> s;
    // Iron Ram, War Wagon, Steel Hornet, Siege Beast.
    s.push_back(Style("combat_truck_1", {0.3f, 0.36f, 0.22f, 1}, {0.1f, 0.1f, 0.1f, 1}, 3, {0.9f, 0.8f, 0.2f, 1},
                      CabShape::Tall, 1.05f));
    s.back().bullBar = s.back().rollBar = true;
    s.push_back(Style("combat_truck_2", {0.55f, 0.1f, 0.1f, 1}, {0.15f, 0.15f, 0.15f, 1}, 1, {1.0f, 0.6f, 0.1f, 1},
                      CabShape::Low, 1.0f));
    s.back().stacks = s.back().spoiler = true;
    s.push_back(Style("combat_truck_3", {0.85f, 0.65f, 0.05f, 1}, {0.08f, 0.08f, 0.08f, 1}, 2, {0.1f, 0.1f, 0.1f, 1},
                      CabShape::Pickup, 0.96f));
    s.back().lightBar = s.back().spoiler = true;
    s.push_back(Style("combat_truck_4", {0.2f, 0.22f, 0.25f, 1}, {0.6f, 0.6f, 0.62f, 1}, 0, {0.9f, 0.2f, 0.1f, 1},
                      CabShape::Long, 1.1f));
    s.back().bullBar = s.back().rollBar = s.back().lightBar = s.back().stacks = true;
    return s;
  }();
  return styles;
}

// A decal of -1 leaves the flanks bare, but each entry still gives a decal colour because the
// stripes use it too.
const std::vector<TruckStyle>& CombatEnemyStyles() {
  static const std::vector<TruckStyle> styles = [] {
    std::vector<TruckStyle> s;
    // Scrap Hound, Bone Crusher, Viper, Warlord: dull, soot-stained paint with no decals.
    s.push_back(Style("combat_enemy_1", {0.35f, 0.3f, 0.25f, 1}, {0.12f, 0.1f, 0.09f, 1}, -1, {0.7f, 0.6f, 0.5f, 1},
                      CabShape::Pickup, 1.0f));
    s.back().rollBar = true;
    s.push_back(Style("combat_enemy_2", {0.25f, 0.28f, 0.3f, 1}, {0.05f, 0.05f, 0.05f, 1}, -1, {0.8f, 0.8f, 0.8f, 1},
                      CabShape::Tall, 1.06f));
    s.back().bullBar = s.back().stacks = true;
    s.push_back(Style("combat_enemy_3", {0.15f, 0.4f, 0.12f, 1}, {0.1f, 0.1f, 0.1f, 1}, -1, {0.9f, 0.9f, 0.2f, 1},
                      CabShape::Low, 0.97f));
    s.back().spoiler = true;
    s.push_back(Style("combat_enemy_4", {0.45f, 0.05f, 0.05f, 1}, {0.05f, 0.05f, 0.05f, 1}, -1, {0.9f, 0.9f, 0.9f, 1},
                      CabShape::Long, 1.08f));
    s.back().bullBar = s.back().rollBar = s.back().lightBar = true;
    return s;
  }();
  return styles;
}

const std::vector<TruckStyle>& OpponentStyles() {
  static const std::vector<TruckStyle> styles = [] {
    std::vector<TruckStyle> s;
    // Rust Bucket, Gravel Hog, Red Comet, Black Widow.
    s.push_back(Style("race_opponent_1", {0.6f, 0.3f, 0.15f, 1}, {0.2f, 0.18f, 0.16f, 1}, -1, {0.85f, 0.75f, 0.6f, 1},
                      CabShape::Tall, 1.02f));
    s.back().bullBar = true;
    s.push_back(Style("race_opponent_2", {0.42f, 0.45f, 0.35f, 1}, {0.15f, 0.15f, 0.15f, 1}, -1, {0.95f, 0.6f, 0.1f, 1},
                      CabShape::Pickup, 1.0f));
    s.back().stacks = s.back().rollBar = true;
    s.push_back(Style("race_opponent_3", {0.8f, 0.08f, 0.1f, 1}, {0.9f, 0.9f, 0.92f, 1}, -1, {1.0f, 1.0f, 1.0f, 1},
                      CabShape::Low, 0.98f));
    s.back().spoiler = true;
    s.push_back(Style("race_opponent_4", {0.08f, 0.08f, 0.09f, 1}, {0.7f, 0.05f, 0.08f, 1}, -1, {0.85f, 0.05f, 0.1f, 1},
                      CabShape::Long, 1.06f));
    // These extras belong to the entry with length factor 1.06, a body 6% longer than at the
    // default 1.0.
    s.back().lightBar = s.back().rollBar = s.back().bullBar = true;
    return s;
  }();
  return styles;
}

}  // namespace mt::content
