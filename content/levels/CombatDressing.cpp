/*
 * Adds shield pickups and explosive barrels to a track that is already laid out. DressCombatLevel
 * takes the poses of the layout's ammo crates and mines, and the helpers place an object beside
 * each chosen pose, give it a collider and hang its visible mesh and effects below it as children.
 * Objects are grouped under two holders on the level object, and each group shares one material.
 */
#include "content/levels/CombatDressing.h"

#include <string>

#include "combat/Damageable.h"
#include "content/common/Layers.h"
#include "content/common/MeshBatch.h"
#include "content/track/TrackGeometry.h"
#include "gameplay/LevelData.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Renderers.h"

namespace mt::content {
namespace {

constexpr float kShieldBeside = 5.0f;  // metres across the road from its missile crate
constexpr float kBarrelRadius = 0.6f, kBarrelHeight = 1.3f;
const glm::vec4 kBarrelRed{0.75f, 0.12f, 0.08f, 1.0f};
const glm::vec4 kShieldBlue{0.3f, 0.65f, 1.0f, 0.9f};

/// An object at a track pose, turned with the road, `across` metres to the right of it.
engine::GameObject& Beside(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                           const TrackPose& pose, float across, float height) {
  engine::GameObject& obj = scene.CreateObject(name, &parent);
  // The rotation must be set before the next line, which derives the road's right-hand direction
  // from it. At yaw 0 that direction is +X, so across = 5 moves the object 5 metres along X and a
  // negative value moves it to the left.
  obj.transform().setLocalEulerAngles({0, pose.yaw, 0});
  const glm::vec3 right = obj.transform().localRotation() * glm::vec3(1, 0, 0);
  obj.transform().setLocalPosition(pose.position + right * across + glm::vec3(0, height, 0));
  return obj;
}

engine::GameObject& Look(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                         const engine::Mesh& mesh, const std::shared_ptr<engine::Material>& material,
                         const glm::mat4& placement) {
  // The mesh goes through a batch and is emitted below a holder object; the holder is returned so
  // that the caller can refer to the whole look as one object.
  MeshBatch batch;
  batch.Add(material, mesh, placement);
  engine::GameObject& holder = scene.CreateObject(name, &parent);
  batch.Emit(scene, &holder.transform(), name);
  return holder;
}

engine::GameObject& Effect(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                           engine::ParticleKind kind, bool loop) {
  engine::GameObject& obj = scene.CreateObject(name, &parent);
  auto& ps = obj.AddComponent<engine::ParticleSystem>();
  ps.kind = kind;
  ps.loop = loop;
  // Effects start switched off, so neither fire nor explosion shows until something activates the
  // object.
  obj.SetActive(false);
  return obj;
}

/// A shield bubble to drive through: the shield goes up for its count, the pickup comes back later.
void ShieldPickup(engine::Scene& scene, engine::Transform& parent, const TrackPose& pose,
                  const std::shared_ptr<engine::Material>& look) {
  // The centre sits 1.5 metres above the road top, half the height of the 3 metre trigger box.
  engine::GameObject& pickup = Beside(scene, parent, "Shield", pose, kShieldBeside, kRoadTop + 1.5f);
  pickup.setTag("Shield");
  pickup.setLayer(layers::kRaceTrigger);
  auto& box = pickup.AddComponent<engine::Collider>();
  box.size = glm::vec3(3.0f);
  box.isTrigger = true;
  Look(scene, pickup.transform(), "Bubble", UnitSphere(), look, Place({0, 0, 0}, 0.0f, glm::vec3(1.6f)));
}

/// A red barrel at the road's edge: shots make it burn and, worn down, blow up.
void Barrel(engine::Scene& scene, engine::Transform& parent, const TrackPose& pose, float edge,
            const std::shared_ptr<engine::Material>& look) {
  // Raised by half its height, 0.65 metres, so that the barrel stands on the road surface instead
  // of sinking into it.
  engine::GameObject& barrel = Beside(scene, parent, "Barrel", pose, edge, kRoadTop + kBarrelHeight * 0.5f);
  barrel.setTag("Barrel");
  auto& body = barrel.AddComponent<engine::Collider>();
  body.size = {2.0f * kBarrelRadius, kBarrelHeight, 2.0f * kBarrelRadius};
  auto& prop = barrel.AddComponent<Damageable>();
  engine::GameObject& drum = Look(scene, barrel.transform(), "Drum", UnitCylinder(), look,
                                  Place({0, 0, 0}, 0.0f, {2.0f * kBarrelRadius, kBarrelHeight, 2.0f * kBarrelRadius}));
  // The Damageable is handed its intact look, its explosion and its flame, which are all children
  // of the barrel and so move with it.
  prop.mainmodel = {&drum};
  prop.destroyed = {&Effect(scene, barrel.transform(), "Explosion", engine::ParticleKind::Explosion, false)};
  prop.flame = &Effect(scene, barrel.transform(), "Flame", engine::ParticleKind::Fire, true);
}

}  // namespace

void DressCombatLevel(LevelData& level, const TrackLayout& layout) {
  engine::Scene& scene = level.scene();
  engine::GameObject& shields = scene.CreateObject("ShieldPickups", &level.transform());
  const auto bubble = engine::Material::Make("shield pickup", kShieldBlue);
  // Takes the odd entries of the ammo list: five crates give indices 1 and 3, and a list of one or
  // none gives no pickup.
  for (std::size_t i = 1; i < layout.ammo.size(); i += 2)  // the missile crates
    ShieldPickup(scene, shields.transform(), layout.ammo[i].pose, bubble);
  engine::GameObject& barrels = scene.CreateObject("Barrels", &level.transform());
  const float edge = layout.width * 0.5f + TrackLayout::kFenceOffset * 0.5f;  // on the verge, inside the fence
  const auto look = engine::Material::Make("barrel", kBarrelRed);
  // One barrel per mine, on alternating sides: even indices go to the right edge, odd ones to the
  // left.
  for (std::size_t i = 0; i < layout.mines.size(); ++i)
    Barrel(scene, barrels.transform(), layout.mines[i].pose, i % 2 == 0 ? edge : -edge, look);
}

}  // namespace mt::content
