#pragma once
// A generated driving course for vehicle tests and the physics benchmark: a stadium loop of two
// straights and two half circles, with its waypoint route, flat ground in 50 m triangle-mesh
// chunks, fence boxes along both edges and an optional jump ramp on the first straight.
// Header-only so the benchmark, which builds the same course on bare Bullet, can use it too.
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Mesh.h"
#include "platform/vehicle/Vehicle.h"

namespace mt::test {

inline constexpr int kGroundLayer = 0;
inline constexpr int kFenceLayer = 8;
inline constexpr int kTruckLayer = 9;
/// Wheels stand on anything but fences.
inline constexpr engine::LayerMask kWheelLayers = ~engine::LayerBit(kFenceLayer);

struct PlacedBox {
  glm::vec3 center;
  glm::vec3 size;
  float yawDegrees;
};

struct TrackPlan {
  float straight = 120.0f;  // length of each straight, m
  float radius = 35.0f;     // of the half circles
  float roadWidth = 16.0f;
  float waypointSpacing = 10.0f;
  bool fences = true;
  bool ramp = false;
  glm::vec3 rampSize{10.0f, 1.6f, 12.0f};  // width, height, length
};

struct Track {
  std::vector<glm::vec3> route;  // closed loop, driven anticlockwise seen from above
  std::shared_ptr<engine::Mesh> groundChunk;
  std::vector<glm::vec3> chunkCenters;
  std::vector<PlacedBox> fences;
  std::optional<PlacedBox> ramp;  // centre of its foot, size, facing +Z (a wedge rising along +Z)
  /// Where the first truck starts, facing +Z on the first straight, and the gap between trucks.
  glm::vec3 start;
  float length;
};

/// A flat square of `size` in cells of `cell`, facing up.
inline std::shared_ptr<engine::Mesh> GridMesh(float size, float cell) {
  auto mesh = std::make_shared<engine::Mesh>();
  const int n = static_cast<int>(std::round(size / cell));
  for (int z = 0; z <= n; ++z)
    for (int x = 0; x <= n; ++x) {
      mesh->positions.push_back({-0.5f * size + x * cell, 0.0f, -0.5f * size + z * cell});
      mesh->normals.push_back({0, 1, 0});
      mesh->uvs.push_back({0, 0});
    }
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) {
      const auto i = static_cast<std::uint32_t>(z * (n + 1) + x), row = static_cast<std::uint32_t>(n + 1);
      mesh->indices.insert(mesh->indices.end(), {i, i + row, i + 1, i + 1, i + row, i + row + 1});
    }
  return mesh;
}

/// A point `s` metres along the loop's centre line and the direction of travel there.
inline void AlongLoop(const TrackPlan& plan, float s, glm::vec3& point, glm::vec3& heading, float offset = 0.0f) {
  const float half = 0.5f * plan.straight, r = plan.radius, arc = glm::pi<float>() * r;
  s = std::fmod(s, 2.0f * plan.straight + 2.0f * arc);
  if (s < plan.straight) {  // up the +X side
    point = {r + offset, 0, -half + s};
    heading = {0, 0, 1};
  } else if ((s -= plan.straight) < arc) {  // round the far end, turning left
    const float a = s / r;
    point = {(r + offset) * std::cos(a), 0, half + (r + offset) * std::sin(a)};
    heading = {-std::sin(a), 0, std::cos(a)};
  } else if ((s -= arc) < plan.straight) {  // down the -X side
    point = {-r - offset, 0, half - s};
    heading = {0, 0, -1};
  } else {  // round the near end
    const float a = (s - plan.straight) / r;
    point = {-(r + offset) * std::cos(a), 0, -half - (r + offset) * std::sin(a)};
    heading = {std::sin(a), 0, -std::cos(a)};
  }
}

inline Track MakeTrack(const TrackPlan& plan) {
  Track track;
  track.length = 2.0f * plan.straight + 2.0f * glm::pi<float>() * plan.radius;
  glm::vec3 p, h;
  const int waypoints = static_cast<int>(track.length / plan.waypointSpacing);
  for (int i = 0; i < waypoints; ++i) {
    AlongLoop(plan, track.length * static_cast<float>(i + 1) / static_cast<float>(waypoints), p, h);
    track.route.push_back(p);
  }
  track.start = {plan.radius, 0.0f, -0.5f * plan.straight + 5.0f};

  constexpr float kChunk = 50.0f;
  track.groundChunk = GridMesh(kChunk, 10.0f);
  const float reachX = plan.radius + plan.roadWidth + 30.0f;
  const float reachZ = 0.5f * plan.straight + plan.radius + plan.roadWidth + 30.0f;
  for (float z = -reachZ; z < reachZ; z += kChunk)
    for (float x = -reachX; x < reachX; x += kChunk) track.chunkCenters.push_back({x + 0.5f * kChunk, 0, z + 0.5f * kChunk});

  if (plan.fences) {
    constexpr float kPanel = 4.0f;
    for (float side : {-1.0f, 1.0f}) {
      const float offset = side * 0.5f * plan.roadWidth;
      for (float s = 0.5f * kPanel; s < track.length; s += kPanel) {
        AlongLoop(plan, s, p, h, offset);
        const float yaw = glm::degrees(std::atan2(h.x, h.z));
        track.fences.push_back({p + glm::vec3(0, 0.6f, 0), {0.4f, 1.2f, kPanel}, yaw});
      }
    }
  }
  if (plan.ramp) track.ramp = PlacedBox{{plan.radius, 0.0f, 0.0f}, plan.rampSize, 0.0f};
  return track;
}

/// Static ground, fences and ramp of `track` in a scene.
inline void BuildTrack(engine::Scene& scene, const Track& track) {
  using namespace engine;
  GameObject& ground = scene.CreateObject("Ground");
  for (const glm::vec3& center : track.chunkCenters) {
    GameObject& chunk = scene.CreateObject("GroundChunk", &ground.transform());
    chunk.setLayer(kGroundLayer);
    chunk.transform().setPosition(center);
    Collider& c = chunk.AddComponent<Collider>();
    c.shape = ColliderShape::Mesh;
    c.mesh = track.groundChunk;
  }
  GameObject& fences = scene.CreateObject("Fences");
  for (const PlacedBox& box : track.fences) {
    GameObject& fence = scene.CreateObject("Fence", &fences.transform());
    fence.setLayer(kFenceLayer);
    fence.transform().setPositionAndRotation(box.center, EulerToQuat({0, box.yawDegrees, 0}));
    Collider& c = fence.AddComponent<Collider>();
    c.size = box.size;
  }
  if (track.ramp) {
    GameObject& ramp = scene.CreateObject("Ramp");
    ramp.setLayer(kGroundLayer);
    ramp.transform().setPosition(track.ramp->center);
    Collider& c = ramp.AddComponent<Collider>();
    c.shape = ColliderShape::Mesh;
    c.mesh = Mesh::Ramp(track.ramp->size);
  }
}

/// The route as a waypoint container.
inline engine::WaypointContainer& BuildRoute(engine::Scene& scene, const std::vector<glm::vec3>& points, bool closed = true) {
  engine::GameObject& route = scene.CreateObject("Route");
  for (const glm::vec3& p : points) scene.CreateObject("Waypoint", &route.transform()).transform().setPosition(p);
  auto& container = route.AddComponent<engine::WaypointContainer>();
  container.closedLoop = closed;
  return container;
}

/// A truck standing at `position` facing `yawDegrees` (0 is +Z).
inline engine::CarController& AddTruck(engine::Scene& scene, const std::string& name, const glm::vec3& position,
                                       float yawDegrees = 0.0f, const engine::TruckTuning& tuning = {}) {
  engine::GameObject& truck = scene.CreateObject(name);
  truck.setLayer(kTruckLayer);
  truck.transform().setPositionAndRotation(position, engine::EulerToQuat({0, yawDegrees, 0}));
  auto& car = truck.AddComponent<engine::CarController>();
  car.tuning = tuning;
  car.wheelRayMask = kWheelLayers;
  return car;
}

/// A truck that follows `route` by itself.
inline engine::AIDriver& AddComputerDriver(engine::CarController& car, engine::WaypointContainer& route, int startWaypoint = 0) {
  auto& driver = car.gameObject().AddComponent<engine::AIDriver>();
  driver.waypointsContainer = &route;
  driver.currentWaypoint = startWaypoint;
  return driver;
}

}  // namespace mt::test
