/*
 * Builds what weapons fire and display. Both missile templates start from the same painted shell,
 * add a rigid body, their own script and a smoke trail, and hand that script the explosion
 * template. Muzzle flashes, tracers and reticles are instead made at once as children of a gun or
 * muzzle, so they move with it.
 */
#include "content/scenes/WeaponEffects.h"

#include <glm/gtc/matrix_transform.hpp>

#include "combat/weapons/EnemyMissileFunc.h"
#include "combat/weapons/MissileFunc.h"
#include "content/common/Layers.h"
#include "content/scenes/TruckParts.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Renderers.h"

namespace mt::content {
namespace {

// Shared by the drawn capsule and its collider, so both keep the same thickness.
constexpr float kMissileRadius = 0.22f;
constexpr int kEnemyMissileDamage = 8;
const glm::vec4 kMissileBody{0.82f, 0.84f, 0.86f, 1.0f};
const glm::vec4 kEnemyShell{0.55f, 0.12f, 0.08f, 1.0f};
const glm::vec4 kReticle{0.0f, 1.0f, 0.0f, 1.0f};

// Leaves out the rigid body, script and layer, which differ per missile and are added by the
// templates. The collider is a sphere of the capsule's radius, so it does not cover the full
// length of the drawn body.
engine::GameObject& Shell(engine::Scene& scene, const std::string& name, const glm::vec4& colour) {
  engine::GameObject& shell = scene.CreateObject(name);
  auto& body = shell.AddComponent<engine::MeshRenderer>();
  body.mesh = engine::Mesh::Capsule(kMissileRadius, 1.0f);
  body.setMaterial(engine::Material::Make(name + "_paint", colour));
  auto& collider = shell.AddComponent<engine::Collider>();
  collider.shape = engine::ColliderShape::Sphere;
  collider.radius = kMissileRadius;
  return shell;
}

// Sits 0.6 behind the missile's centre, as forward is +z. At 60 puffs a second living 1.2 seconds,
// about 72 are in the air at once.
void SmokeTrail(engine::Scene& scene, engine::GameObject& missile) {
  engine::GameObject& trail = Child(scene, missile, "SmokeTrail", {0, 0, -0.6f});
  auto& smoke = trail.AddComponent<engine::ParticleSystem>();
  smoke.kind = engine::ParticleKind::Smoke;
  smoke.color = {0.75f, 0.75f, 0.75f, 0.8f};
  smoke.emissionRate = 60.0f;
  smoke.startSize = 0.35f;
  smoke.startSpeed = 0.5f;
  smoke.lifetime = 1.2f;
}

// A square frame open in the middle: it marks the aim without hiding what is aimed at.
std::shared_ptr<engine::Mesh> ReticleFrame(float size) {
  // For size 2 the bar is 0.2 and the offset 0.9, so the outer edge lands at 0.9 + 0.1 = 1.0,
  // exactly half the size.
  const float bar = size * 0.1f, offset = (size - bar) * 0.5f;
  auto frame = std::make_shared<engine::Mesh>();
  const auto add = [&](glm::vec3 extent, glm::vec3 at) {
    // Moves each box into place while appending it, so the four bars end up as one mesh with one
    // material.
    frame->Append(*engine::Mesh::Box(extent), glm::translate(glm::mat4(1.0f), at));
  };
  add({size, bar, 0.02f}, {0, offset, 0});
  add({size, bar, 0.02f}, {0, -offset, 0});
  // The side bars lose two bar widths to fit between the top and bottom ones: for size 2 they are
  // 1.6 long, and no corner is drawn twice.
  add({bar, size - 2.0f * bar, 0.02f}, {offset, 0, 0});
  add({bar, size - 2.0f * bar, 0.02f}, {-offset, 0, 0});
  return frame;
}

}  // namespace

engine::ObjectTemplate PlayerMissileTemplate() {
  return [](engine::Scene& scene) -> engine::GameObject& {
    engine::GameObject& missile = Shell(scene, "Missile", kMissileBody);
    auto& body = missile.AddComponent<engine::Rigidbody>();
    body.setMass(2.0f);
    body.setDrag(1.2f);  // with its thrust: about 80 m/s at full speed
    body.setUseGravity(false);
    // Locks movement and rotation on every axis, so a push has no effect until the constraints are
    // cleared.
    body.setConstraints(engine::kFreezeAll);
    missile.AddComponent<MissileFunc>().explosion = MissileExplosionTemplate();
    SmokeTrail(scene, missile);
    // On the player's layer: it sets off mines as the truck does, and the truck's guns look past it.
    SetLayerDeep(missile, layers::kPlayerTruck);
    return missile;
  };
}

engine::ObjectTemplate EnemyMissileTemplate() {
  return [](engine::Scene& scene) -> engine::GameObject& {
    engine::GameObject& missile = Shell(scene, "EnemyMissile", kEnemyShell);
    missile.AddComponent<engine::Rigidbody>().setMass(0.3f);  // a launcher's push sends it about 90 m/s
    auto& func = missile.AddComponent<EnemyMissileFunc>();
    func.explosion = MissileExplosionTemplate();
    func.damage = kEnemyMissileDamage;
    SmokeTrail(scene, missile);
    // The weapon masks of both sides include the default layer. Set after the trail is made, so
    // the trail is moved along with the shell.
    SetLayerDeep(missile, layers::kDefault);
    return missile;
  };
}

engine::ObjectTemplate MissileExplosionTemplate() {
  return [](engine::Scene& scene) -> engine::GameObject& {
    engine::GameObject& blast = scene.CreateObject("MissileExplosion");
    auto& fireball = blast.AddComponent<engine::ParticleSystem>();
    fireball.kind = engine::ParticleKind::Explosion;
    fireball.loop = false;
    fireball.duration = 0.4f;
    auto& smoke = Child(scene, blast, "Smoke", {0, 0.5f, 0}).AddComponent<engine::ParticleSystem>();
    smoke.kind = engine::ParticleKind::Smoke;
    smoke.color = {0.2f, 0.2f, 0.2f, 1.0f};
    smoke.loop = false;
    // Neither system loops, and the smoke runs 1.5 seconds against the fireball's 0.4, so it
    // lingers after the flash.
    smoke.duration = 1.5f;
    SetLayerDeep(blast, layers::kEffects);
    return blast;
  };
}

engine::GameObject& MuzzleFlash(engine::Scene& scene, engine::GameObject& gun, glm::vec3 at) {
  engine::GameObject& flash = Particles(scene, gun, "MuzzleFlash", at, engine::ParticleKind::MuzzleFlash);
  // Particles leaves this kind in world space, where the flash would fall behind a moving truck;
  // local space holds it at the barrel.
  flash.GetComponent<engine::ParticleSystem>()->worldSpace = false;
  return flash;
}

engine::GameObject& Tracers(engine::Scene& scene, engine::GameObject& muzzle) {
  engine::GameObject& stream = Particles(scene, muzzle, "Tracers", {0, 0, 0.1f}, engine::ParticleKind::Sparks);
  auto& tracers = *stream.GetComponent<engine::ParticleSystem>();
  tracers.color = {1.0f, 0.85f, 0.35f, 1.0f};
  tracers.emissionRate = 40.0f;
  // At 90 m/s for 0.25 seconds a tracer covers about 22 m, with some 10 alive at once. The stream
  // stays in world space, so tracers already fired do not swing with the gun.
  tracers.startSpeed = 90.0f;
  tracers.startSize = 0.12f;
  tracers.lifetime = 0.25f;
  return stream;
}

engine::GameObject& Reticle(engine::Scene& scene, engine::GameObject& muzzle, const std::string& name, float ahead,
                            float size) {
  engine::GameObject& reticle = Child(scene, muzzle, name, {0, 0, ahead});
  auto& sprite = reticle.AddComponent<engine::MeshRenderer>();
  sprite.mesh = ReticleFrame(size);
  auto paint = engine::Material::Make(name + "_paint", kReticle);  // its own: the gun recolours it
  // Unlit paint keeps the mark equally bright in shade and sunlight.
  paint->setUnlit(true);
  sprite.setMaterial(std::move(paint));
  sprite.castShadows = false;
  return reticle;
}

}  // namespace mt::content
