/*
 * Turns one planned piece into unit meshes, each stretched, turned and tinted for its place, and
 * adds them to the caller's batch under a material from the kit. AddRoadsidePiece picks the
 * builder by kind, and the builders work from the piece's position, yaw, scale and shade. Scale
 * multiplies the size of plants, rocks and houses, is the length in metres of a stand, and is
 * ignored by lamps and flags. Lit windows and crowds are derived from positions, so nothing is
 * remembered between calls and the same plan looks the same each time.
 */
#include "content/track/RoadsidePieces.h"

#include <cmath>

#include "content/locations/SceneryShapes.h"

namespace mt::content {
namespace {

glm::vec4 Shade(float shade) { return {shade, shade, shade, 1.0f}; }

// Unit vector on the ground for a yaw: 0 degrees gives +Z, 90 gives +X, matching a turn about the
// Y axis.
glm::vec3 Ahead(float yawDegrees) { return {std::sin(glm::radians(yawDegrees)), 0.0f, std::cos(glm::radians(yawDegrees))}; }

void AddTree(MeshBatch& batch, const RoadsidePiece& p, const SceneryKit& kit) {
  const float s = p.scale, yaw = p.pose.yaw;
  const glm::vec3 at = p.pose.position;
  // The kind's enum value picks the crown material, so reordering RoadsideKind recolours the
  // trees. The kit needs at least one tree material, or the modulo divides by zero.
  const auto& crown = kit.trees[std::size_t(p.kind) % kit.trees.size()];
  const glm::vec4 tint = Shade(p.shade);
  switch (p.kind) {
    case RoadsideKind::Fir:  // three stacked cones on a short trunk
      batch.Add(kit.bark, UnitTrunk(), Place(at + glm::vec3(0, 1.0f * s, 0), yaw, glm::vec3(0.45f, 2.0f, 0.45f) * s));
      batch.Add(crown, UnitFirCone(), Place(at + glm::vec3(0, 3.6f * s, 0), yaw, glm::vec3(4.4f, 4.2f, 4.4f) * s), tint);
      batch.Add(crown, UnitFirCone(), Place(at + glm::vec3(0, 6.0f * s, 0), yaw + 20.0f, glm::vec3(3.4f, 3.6f, 3.4f) * s), tint);
      batch.Add(crown, UnitFirCone(), Place(at + glm::vec3(0, 8.1f * s, 0), yaw + 40.0f, glm::vec3(2.2f, 2.8f, 2.2f) * s), tint);
      break;
    case RoadsideKind::BroadTree: {  // a crown on a tall trunk; the big ones lumpier
      batch.Add(kit.bark, UnitTrunk(), Place(at + glm::vec3(0, 1.8f * s, 0), yaw, glm::vec3(0.55f, 3.6f, 0.55f) * s));
      batch.Add(crown, UnitCrown(), Place(at + glm::vec3(0, 5.0f * s, 0), yaw, glm::vec3(4.8f, 3.9f, 4.3f) * s), tint);
      // Planned scales run from 0.75 to 1.35, so only the larger trees get the second crown. At
      // scale 1.2 it sits 1.56 m ahead of the trunk and 7.32 m up.
      if (s < 1.1f) break;
      const glm::vec3 lump = Ahead(yaw) * (1.3f * s) + glm::vec3(0, 6.1f * s, 0);
      batch.Add(crown, UnitCrown(), Place(at + lump, yaw, glm::vec3(2.8f, 2.4f, 2.8f) * s), tint * 1.06f);
      break;
    }
    default:  // a bush sitting on the ground
      batch.Add(crown, UnitCrown(), Place(at + glm::vec3(0, 0.9f * s, 0), yaw, glm::vec3(3.0f, 2.0f, 2.6f) * s), tint);
      break;
  }
}

void AddHouse(MeshBatch& batch, const RoadsidePiece& p, const SceneryKit& kit, float litWindows) {
  const float s = p.scale, yaw = p.pose.yaw;
  const glm::vec3 at = p.pose.position;
  const glm::quat turn = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0));
  const glm::vec3 size = glm::vec3(9.0f, 5.5f, 7.0f) * s;
  // Painted walls in a few pale colours, a pyramid roof, a door, two windows front and back and
  // one at each end; after dark some of them are lit from inside.
  const glm::vec4 paint = glm::mix(glm::vec4(1.0f), glm::vec4(p.shade, 0.95f, 2.0f - p.shade, 1.0f), 0.5f);
  // Shade shifts the hue here instead of the brightness: 0.85 gives red 0.925 and blue 1.075, a
  // cool wall, while 1.15 swaps the two for a warm one.
  batch.Add(kit.wall, UnitBox(), Place(at + glm::vec3(0, size.y * 0.5f, 0), turn, size), paint);
  batch.Add(kit.roof, UnitPyramid(), Place(at + glm::vec3(0, size.y + 1.6f * s, 0), turn, glm::vec3(10.4f, 3.2f, 8.4f) * s));
  const glm::vec3 sill(0, size.y * 0.58f, 0), pane = glm::vec3(1.5f, 1.3f, 0.08f) * s;
  // The pane's world position decides whether it is lit, so moving or turning a house can change
  // its lit rooms.
  const auto window = [&](const glm::vec3& place, const glm::quat& facing) {
    batch.Add(WindowLit(place, litWindows) ? kit.litWindow : kit.glass, UnitBox(), Place(place, facing, pane));
  };
  const glm::vec3 along = turn * glm::vec3(1, 0, 0);
  // A further quarter turn lays the pane's thin side along the house's length, flat against the
  // end walls.
  const glm::quat endways = turn * glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  for (float face : {-1.0f, 1.0f}) {
    // The extra 0.03 m keeps panes and door proud of the wall, which would otherwise hide them or
    // flicker through.
    const glm::vec3 front = turn * glm::vec3(0, 0, face * (size.z * 0.5f + 0.03f));
    for (float x : {-0.3f, 0.3f}) window(at + front + along * (x * size.x) + sill, turn);
    window(at + along * (face * (size.x * 0.5f + 0.03f)) + sill, endways);
    if (face > 0.0f)
      batch.Add(kit.metal, UnitBox(), Place(at + front + glm::vec3(0, 1.1f * s, 0), turn, glm::vec3(1.2f, 2.2f, 0.08f) * s));
  }
}

void AddLamp(MeshBatch& batch, const RoadsidePiece& p, const SceneryKit& kit) {
  const glm::vec3 at = p.pose.position, over = Ahead(p.pose.yaw);
  batch.Add(kit.metal, UnitCylinder(), Place(at + glm::vec3(0, 4.0f, 0), p.pose.yaw, {0.25f, 8.0f, 0.25f}));
  batch.Add(kit.metal, UnitBox(), Place(at + glm::vec3(0, 7.9f, 0) + over * 1.2f, p.pose.yaw, {0.3f, 0.25f, 2.6f}));
  // The lamp head glows: lit at night, bright by day.
  batch.Add(kit.lamp, UnitBox(), Place(LampHead(p), p.pose.yaw, {0.5f, 0.18f, 0.9f}));
}

/// A stand of three tiers along its X axis facing +Z, full of people in bright shirts.
void AddStand(MeshBatch& batch, const RoadsidePiece& p, const SceneryKit& kit) {
  static const glm::vec4 kShirts[] = {{0.9f, 0.2f, 0.15f, 1}, {0.2f, 0.45f, 0.9f, 1}, {0.95f, 0.8f, 0.2f, 1},
                                      {0.2f, 0.7f, 0.3f, 1},  {0.95f, 0.95f, 0.95f, 1}, {0.8f, 0.4f, 0.8f, 1}};
  const glm::quat turn = glm::angleAxis(glm::radians(p.pose.yaw), glm::vec3(0, 1, 0));
  // For a stand the scale is its length in metres, not a multiplier.
  const float length = p.scale;
  auto local = [&](float x, float y, float z) { return p.pose.position + turn * glm::vec3(x, y, z); };
  // Seeds the crowd from the stand's place. The absolute value matters, as converting a negative
  // float to unsigned is undefined.
  std::uint32_t person = std::uint32_t(std::abs(p.pose.position.x * 13.0f + p.pose.position.z * 7.0f));
  for (int tier = 0; tier < 3; ++tier) {
    const float z = -1.6f * float(tier), top = 0.8f + 0.8f * float(tier);
    batch.Add(kit.wall, UnitBox(), Place(local(0, top * 0.5f, z), turn, {length, top, 1.6f}));
    for (float x = -length * 0.5f + 0.6f; x < length * 0.5f - 0.4f; x += 1.0f) {
      // Steps before the empty seat test, so a skipped seat still moves the sequence on. The high
      // bits are used below because the low bits of such a generator repeat quickly.
      person = person * 1664525u + 1013904223u;
      if ((person >> 24) % 5 == 0) continue;  // an empty seat
      const glm::vec4 shirt = kShirts[(person >> 16) % 6];
      batch.Add(kit.crowd, UnitBox(), Place(local(x, top + 0.45f, z - 0.2f), turn, {0.5f, 0.9f, 0.4f}), shirt);
      batch.Add(kit.crowd, UnitBox(), Place(local(x, top + 1.08f, z - 0.2f), turn, glm::vec3(0.32f)),
                glm::vec4(0.85f, 0.66f, 0.5f, 1));
    }
  }
  // The last tier ends at z = -4.0, so the back wall stands just behind it, and its 5.2 m top
  // meets the underside of the roof.
  batch.Add(kit.metal, UnitBox(), Place(local(0, 2.6f, -4.3f), turn, {length, 5.2f, 0.2f}));
  batch.Add(kit.roof, UnitBox(), Place(local(0, 5.3f, -2.2f), turn, {length + 0.6f, 0.2f, 4.8f}));
}

void AddFlag(MeshBatch& batch, const RoadsidePiece& p, const SceneryKit& kit) {
  const glm::vec3 at = p.pose.position;
  batch.Add(kit.metal, UnitCylinder(), Place(at + glm::vec3(0, 3.0f, 0), p.pose.yaw, {0.12f, 6.0f, 0.12f}));
  batch.Add(kit.checker, UnitBox(), Place(at + glm::vec3(0, 5.4f, 0) + Ahead(p.pose.yaw) * 0.85f, p.pose.yaw,
                                          {0.05f, 1.0f, 1.6f}));
}

}  // namespace

glm::vec3 LampHead(const RoadsidePiece& lamp) {
  return lamp.pose.position + glm::vec3(0, 7.7f, 0) + Ahead(lamp.pose.yaw) * 2.3f;
}

bool WindowLit(const glm::vec3& at, float share) {
  if (share <= 0.0f) return false;
  // Hashed from the window's place, so a house keeps its lit rooms from run to run.
  std::uint32_t h = std::uint32_t(std::lround(at.x * 4.0f)) * 73856093u ^ std::uint32_t(std::lround(at.z * 4.0f)) * 19349663u ^
                    std::uint32_t(std::lround(at.y * 4.0f)) * 83492791u;
  // Mixes the high bits down, since the remainder below would otherwise follow the regular spacing
  // of the windows too closely.
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // A share of 0.3 lights remainders 0 to 299, and a share of 1 lights every window.
  return float(h % 1000u) < share * 1000.0f;
}

void AddRoadsidePiece(MeshBatch& batch, const RoadsidePiece& p, const SceneryKit& kit, float litWindows) {
  switch (p.kind) {
    case RoadsideKind::Fir:
    case RoadsideKind::BroadTree:
    case RoadsideKind::Bush: AddTree(batch, p, kit); break;
    case RoadsideKind::Grass:
      // Tufts borrow the last tree material, so that list must not be empty.
      batch.Add(kit.trees.back(), UnitTuft(), Place(p.pose.position, p.pose.yaw, glm::vec3(1.3f, 0.9f, 1.3f) * p.scale),
                Shade(p.shade));
      break;
    case RoadsideKind::Rock:
      // Raised by only a quarter of its 2.0 height, so that the rock looks bedded in the ground.
      batch.Add(kit.rock, UnitRock(), Place(p.pose.position + glm::vec3(0, 0.5f * p.scale, 0), p.pose.yaw,
                                            glm::vec3(3.2f, 2.0f, 2.6f) * p.scale), Shade(p.shade));
      break;
    case RoadsideKind::House: AddHouse(batch, p, kit, litWindows); break;
    case RoadsideKind::Lamp: AddLamp(batch, p, kit); break;
    case RoadsideKind::Stand: AddStand(batch, p, kit); break;
    case RoadsideKind::Flag: AddFlag(batch, p, kit); break;
  }
}

}  // namespace mt::content
