#pragma once
// Gentle hills beyond the road: the land stays flat along the road and its verges, then rises
// and falls in soft swells further out. Only drawn (the world floor under it stays the solid
// ground), so it keeps clear of everywhere a truck drives.
#include <algorithm>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "content/track/TrackLayout.h"
#include "platform/scene/Mesh.h"

namespace mt::content {

/// Flat this far beyond the road's edge; the swells reach their full height at kFullRelief.
inline constexpr float kFlatVerge = 30.0f, kFullRelief = 150.0f;
/// Height of the highest swell, metres.
inline constexpr float kReliefHeight = 16.0f;

/// The land's height at `p` (x, z), `metresFromEdge` from the nearest road edge. Where it is
/// flat it lies a little under the world floor, which then shows instead.
float ReliefHeight(const glm::vec2& p, float metresFromEdge);
/// The height of the land drawn at `p`: the swells, or the world floor where they lie under it.
inline float LandHeight(const glm::vec2& p, float metresFromEdge) {
  return std::max(0.0f, ReliefHeight(p, metresFromEdge));
}

/// The land round the layout out to the scenery's reach and a little more, as a grid of
/// `cell`-metre squares.
std::shared_ptr<engine::Mesh> ReliefMesh(const TrackLayout& layout, float cell);

/// The same land cut into squares of `tileCells` x `tileCells` grid squares, one mesh each
/// (squares that stay flat are left out), so the far and unseen ones can be culled.
std::vector<std::shared_ptr<engine::Mesh>> ReliefTiles(const TrackLayout& layout, float cell, int tileCells);

}  // namespace mt::content
