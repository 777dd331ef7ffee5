#include "content/locations/Scenery.h"

#include <cmath>

#include "content/common/Layers.h"
#include "content/common/MeshBatch.h"
#include "content/common/Paint.h"
#include "content/locations/LocationAtmosphere.h"
#include "content/locations/LocationMaterials.h"
#include "content/locations/CutMesh.h"
#include "content/locations/TruckEffects.h"
#include "gameplay/GManger.h"
#include "stunt/Stunt_gManager.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/scene/MaterialMirror.h"
#include "platform/scene/Renderers.h"

namespace mt::content {
namespace {

constexpr float kTau = 6.2831853f;
constexpr int kMountainSteps = 96;  // steps round the mountain ring
constexpr int kMountainArcs = 16;   // pieces it is cut into, each a few steps

/// A flat grid in tiles (one big quad would be poorly lit per vertex and coarse for the physics).
std::shared_ptr<engine::Mesh> FloorMesh() {
  auto m = std::make_shared<engine::Mesh>();
  m->name = "world_floor";
  constexpr int kTiles = 12;
  const float tile = 2.0f * kWorldHalfSize / kTiles;
  for (int z = 0; z <= kTiles; ++z)
    for (int x = 0; x <= kTiles; ++x) {
      const glm::vec3 p(-kWorldHalfSize + tile * float(x), 0.0f, -kWorldHalfSize + tile * float(z));
      m->positions.push_back(p);
      m->normals.emplace_back(0, 1, 0);
      m->uvs.emplace_back(p.x / 8.0f, p.z / 8.0f);  // the ground texture repeats every 8 m
    }
  const auto row = std::uint32_t(kTiles + 1);
  for (std::uint32_t z = 0; z < kTiles; ++z)
    for (std::uint32_t x = 0; x < kTiles; ++x) {
      const std::uint32_t a = z * row + x, b = a + 1, c = a + row, d = c + 1;
      m->indices.insert(m->indices.end(), {a, c, b, b, c, d});
    }
  return m;
}

/// A ring of peaks round the valley: foot, crest and back foot, the crest height from noise.
std::shared_ptr<engine::Mesh> MountainMesh() {
  auto m = std::make_shared<engine::Mesh>();
  m->name = "mountain";
  const float radii[3] = {kWorldHalfSize * 0.8f, kWorldHalfSize * 0.9f, kWorldHalfSize};
  for (int i = 0; i <= kMountainSteps; ++i) {
    const float a = kTau * float(i) / kMountainSteps;
    const float crest = 140.0f + 300.0f * paint::Fractal(float(i) / kMountainSteps, 0.3f, 8, 4242u, 3);
    const glm::vec2 dir(std::sin(a), std::cos(a));
    const float heights[3] = {0.0f, crest, 0.0f};
    for (int k = 0; k < 3; ++k) {
      const glm::vec3 p(dir.x * radii[k], heights[k], dir.y * radii[k]);
      m->positions.push_back(p);
      m->uvs.emplace_back(float(i) * 4.0f / kMountainSteps * 8.0f, heights[k] / 60.0f + float(k));
    }
  }
  for (std::uint32_t i = 0; i < kMountainSteps; ++i)
    for (std::uint32_t k = 0; k < 2; ++k) {
      const std::uint32_t a = i * 3 + k, b = a + 1, c = a + 3, d = c + 1;
      m->indices.insert(m->indices.end(), {a, b, c, c, b, d});
    }
  m->ComputeNormals();
  // Seen from the valley the inner slope must face inwards; flip the winding if it does not.
  if (glm::dot(m->normals[1], -glm::normalize(glm::vec3(m->positions[1].x, 0, m->positions[1].z))) < 0.0f) {
    for (std::size_t t = 0; t < m->indices.size(); t += 3) std::swap(m->indices[t + 1], m->indices[t + 2]);
    m->ComputeNormals();
  }
  return m;
}

/// Which of the ring's arcs a point of it lies on.
int MountainArcOf(const glm::vec3& p) {
  const float turn = std::atan2(p.x, p.z) / kTau;  // -0.5 .. 0.5, as the ring goes round
  return int(std::floor((turn + 0.5f) * float(kMountainArcs))) % kMountainArcs;
}

/// The ring in arcs, so those behind the camera are left out; the first arc is the renderer the
/// locations dress, the others wear whatever it wears.
engine::MeshRenderer& BuildMountains(engine::Scene& scene, const std::shared_ptr<engine::Material>& material) {
  engine::GameObject& mountain = scene.CreateObject("Mountain");
  engine::MeshRenderer* dressed = nullptr;
  for (auto& arc : CutMesh(*MountainMesh(), MountainArcOf)) {
    engine::GameObject& obj = dressed ? scene.CreateObject("MountainArc", &mountain.transform()) : mountain;
    auto& renderer = obj.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(arc);
    renderer.castShadows = false;
    if (dressed) {
      auto& mirror = obj.AddComponent<engine::MaterialMirror>();
      mirror.source = dressed;
      mirror.Follow();
    } else {
      renderer.setMaterial(material);
      dressed = &renderer;
    }
  }
  return *dressed;
}

/// A curved deck climbing onto a flyover: a quarter circle of 120 m rising 9 m.
std::shared_ptr<engine::Mesh> InterchangeDeck() {
  auto m = std::make_shared<engine::Mesh>();
  m->name = "interchange_deck";
  constexpr int kSteps = 40;
  constexpr float kRadius = 120.0f, kRise = 9.0f, kHalfWidth = 7.0f;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = float(i) / kSteps, a = t * kTau * 0.25f;
    const glm::vec3 centre(kRadius * (1.0f - std::cos(a)), kRise * t * t * (3.0f - 2.0f * t), kRadius * std::sin(a));
    const glm::vec3 outward = glm::normalize(glm::vec3(-std::cos(a), 0, std::sin(a)));
    m->positions.push_back(centre - outward * kHalfWidth);
    m->positions.push_back(centre + outward * kHalfWidth);
    m->uvs.emplace_back(0.0f, t * kRadius * 0.25f * kTau / 12.0f);
    m->uvs.emplace_back(1.0f, t * kRadius * 0.25f * kTau / 12.0f);
  }
  for (std::uint32_t i = 0; i < kSteps; ++i) {
    const std::uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
    m->indices.insert(m->indices.end(), {a, c, b, b, c, d});
  }
  m->ComputeNormals();
  if (m->normals[0].y < 0.0f) {
    for (std::size_t t = 0; t < m->indices.size(); t += 3) std::swap(m->indices[t + 1], m->indices[t + 2]);
    m->ComputeNormals();
  }
  return m;
}

engine::GameObject& Solid(engine::Scene& scene, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                          std::vector<std::shared_ptr<engine::Material>> materials) {
  engine::GameObject& obj = scene.CreateObject(name);
  obj.setTag("Ground");
  obj.setLayer(layers::kGround);
  auto& renderer = obj.AddComponent<engine::MeshRenderer>();
  renderer.mesh = mesh;
  renderer.materials = std::move(materials);
  auto& collider = obj.AddComponent<engine::Collider>();
  collider.shape = engine::ColliderShape::Mesh;
  collider.mesh = std::move(mesh);
  return obj;
}

template <class Manager>
void BuildInterchanges(engine::Scene& scene, Manager& gm, const StoredLook& look, const SceneryKit& kit) {
  const auto deck = InterchangeDeck();
  for (int i = 0; i < 4; ++i) {
    MeshBatch piers;  // each interchange's own, so the far ones are culled and left unshadowed
    engine::GameObject& piece = Solid(scene, "InterchangeRoad" + std::to_string(i), deck, {look.interchange});
    const float yaw = 90.0f * float(i);
    const glm::vec3 at = glm::vec3(std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))) * (kWorldHalfSize * 0.68f);
    piece.transform().setPositionAndRotation(at, engine::EulerToQuat({0, yaw + 45.0f, 0}));
    for (std::size_t k = 8; k < deck->positions.size() / 2; k += 8) {
      const glm::vec3 mid = piece.transform().TransformPoint(0.5f * (deck->positions[2 * k] + deck->positions[2 * k + 1]));
      piers.Add(kit.metal, UnitCylinder(), Place({mid.x, mid.y * 0.5f, mid.z}, 0.0f, {1.2f, mid.y, 1.2f}));
    }
    gm.InterchangeRoad.push_back(&piece);
    piers.Emit(scene, nullptr, "InterchangePiers" + std::to_string(i));
  }
}

/// The world floor, mountains, interchanges, sun and sky, for either scene's manager (both name
/// their scenery fields alike).
template <class Manager>
void BuildSharedScenery(engine::Scene& scene, Manager& gm, const LocationTable& locations, const SceneryKit& kit) {
  const StoredLook look = MakeStoredLook(locations);
  const LocationStyle& stored = locations.byEnv[kAutumn];

  // Material 0 is the ground the floor shows; material 1 the road the level tracks show.
  gm.Ground_Road = &Solid(scene, "Ground_Road", FloorMesh(), {kit.ground, kit.road});

  gm.Mountain = &BuildMountains(scene, look.mountain);

  BuildInterchanges(scene, gm, look, kit);

  engine::GameObject& sun = scene.CreateObject("Directional Light");
  auto& light = sun.AddComponent<engine::Light>();
  light.color = stored.lightColour;
  light.intensity = stored.lightIntensity;
  gm.lights = &light;

  engine::RenderSettings& rs = scene.renderSettings();
  rs.skybox = gm.skybox.at(kAutumn);
  auto& air = scene.CreateObject("LocationAtmosphere").AddComponent<LocationAtmosphere>(locations);
  air.sun = &light;
  air.Apply(kAutumn);

  BuildTruckEffects(scene, locations);
  if constexpr (requires { gm.Dust; }) gm.Dust = &BuildDesertDust(scene);
}

}  // namespace

void BuildScenery(engine::Scene& scene, GManger& gm, const LocationTable& locations, const SceneryKit& kit) {
  BuildSharedScenery(scene, gm, locations, kit);
}

void BuildScenery(engine::Scene& scene, Stunt_gManager& gm, const LocationTable& locations, const SceneryKit& kit) {
  BuildSharedScenery(scene, gm, locations, kit);
}

}  // namespace mt::content
