/*
 * Fits weapons to trucks whose bodies are already made, and wires each weapon script to its
 * muzzle, hit mask, sounds and effects. The player's truck gets a turret gun, a nose gun and a
 * launcher, while an enemy is armed only where its manager points to a part. Guns share one step
 * for flash, tracers, sound and impact, which needs the muzzle to exist first. Each side's mask
 * leaves out the layer of its own trucks.
 */
#include "content/scenes/WeaponParts.h"

#include "combat/EnemyManager.h"
#include "combat/PlayerManager.h"
#include "combat/weapons/BarrelGun.h"
#include "combat/weapons/EnemyBarrelGun.h"
#include "combat/weapons/Enemylauncher.h"
#include "combat/weapons/GunScript.h"
#include "combat/weapons/Launcher.h"
#include "content/common/Layers.h"
#include "content/scenes/GameplayTrucks.h"
#include "content/scenes/TruckParts.h"
#include "content/scenes/WeaponEffects.h"
#include "platform/audio/Audio.h"
#include "platform/audio/ClipSynth.h"
#include "platform/scene/Renderers.h"

namespace mt::content {
namespace {

/// What the player's weapons can hit: the road, fences, mines (among the race volumes, which
/// shots otherwise pass) and props, and every enemy truck.
engine::LayerMask PlayerSight() {
  engine::LayerMask mask = engine::LayerBit(layers::kDefault) | engine::LayerBit(layers::kGround) |
                           engine::LayerBit(layers::kScenery) | engine::LayerBit(layers::kRaceTrigger);
  // Opponents have one layer per slot, so each slot adds its own bit. The player's own layer stays
  // out, which keeps shots from stopping at the truck that fires them.
  for (int slot = 0; slot < layers::kMaxOpponents; ++slot) mask |= engine::LayerBit(layers::OpponentTruck(slot));
  return mask;
}

/// What an enemy's weapons can hit: the player's truck, the road, fences, mines and props.
constexpr engine::LayerMask kEnemySight = engine::LayerBit(layers::kDefault) | engine::LayerBit(layers::kGround) |
                                          engine::LayerBit(layers::kScenery) | engine::LayerBit(layers::kRaceTrigger) |
                                          engine::LayerBit(layers::kPlayerTruck);

const glm::vec4 kGunMetal{0.2f, 0.21f, 0.23f, 1.0f};
// Used for the player's tubes and the enemy's barrel end; a positive turn about x tips forward
// downwards.
constexpr float kLauncherDip = 3.0f;  // degrees below level

engine::AudioSource& Sound(engine::GameObject& on, std::shared_ptr<engine::AudioClip> clip, float volume) {
  auto& source = on.AddComponent<engine::AudioSource>();
  source.clip = std::move(clip);
  source.setVolume(volume);
  return source;
}

// Adds a mesh but no collider, so weapon parts do not change how the truck collides.
engine::GameObject& Metal(engine::Scene& scene, engine::GameObject& parent, const std::string& name, glm::vec3 at,
                          glm::vec3 size) {
  engine::GameObject& part = Child(scene, parent, name, at);
  auto& renderer = part.AddComponent<engine::MeshRenderer>();
  renderer.mesh = engine::Mesh::Box(size);
  renderer.setMaterial(engine::Material::Make("weapon_metal", kGunMetal));
  return part;
}

// Reads the muzzle's local position once for the flash, so the muzzle must be placed before this
// call. Tracers hang on the muzzle itself and follow its direction.
void FitGunEffects(engine::Scene& scene, GunEffects& effects, engine::GameObject& gun, engine::GameObject& muzzle) {
  effects.Fireflash = &MuzzleFlash(scene, gun, muzzle.transform().localPosition());
  effects.gunFireeffect = &Tracers(scene, muzzle);
  effects.gunSound = &Sound(gun, engine::SharedGameClips().gunShot, 0.6f);
  effects.gunImpact = SparkEffectTemplate();
}

void FitTurret(engine::Scene& scene, PlayerManager& pm) {
  auto& gun = pm._ActivatedGun->AddComponent<GunScript>();
  // The muzzle hangs on Gun_Yaxes rather than on the script's object, so the fire origin and the
  // reticle turn with that part.
  engine::GameObject& muzzle = Child(scene, *pm.Gun_Yaxes, "Muzzle", {0, 0, 1.35f});
  gun.fireOrigin = &muzzle;
  gun.gunAim = &Reticle(scene, muzzle, "GunAim", 12.0f, 0.25f);
  gun.layerMask = PlayerSight();
  // The turret sits above the cabs of the other trucks: a wide shot still finds them ahead.
  gun.sphereRadius = 0.8f;
  gun.maxDistance = 120.0f;
  gun.firerate = 0.12f;
  gun.autoGun = true;
  FitGunEffects(scene, gun.effects, *pm._ActivatedGun, muzzle);
}

void FitBarrelGun(engine::Scene& scene, engine::GameObject& truck, const engine::TruckTuning& tuning) {
  // Height and reach come from the tuning: a wheel radius of 0.5 and a chassis length of 4 give y
  // = 1.0 and z = 2.2, which is 0.2 beyond half the chassis.
  engine::GameObject& mount =
      Metal(scene, truck, "BarrelGun", {0, 2.0f * tuning.wheelRadius, 0.5f * tuning.chassisSize.z + 0.2f},
            {0.3f, 0.3f, 0.3f});
  auto& gun = mount.AddComponent<BarrelGun>();
  gun.barrelRoll = &Metal(scene, mount, "Barrels", {0, 0, 0.45f}, {0.2f, 0.2f, 0.7f});
  // The barrels span z 0.1 to 0.8, so the muzzle sits just past their tips. It is a child of the
  // mount, so turning the barrels does not turn the reticle or the tracers.
  engine::GameObject& muzzle = Child(scene, mount, "Muzzle", {0, 0, 0.85f});
  gun.fireOrigin = &muzzle;
  gun.BarrelAim = &Reticle(scene, muzzle, "BarrelAim", 10.0f, 2.0f);
  gun.layerMask = PlayerSight();
  gun.firerate = 0.08f;
  FitGunEffects(scene, gun.effects, mount, muzzle);
}

void FitLauncher(engine::Scene& scene, engine::GameObject& truck, const engine::TruckTuning& tuning, float roof) {
  // The pod is 0.4 high and centred 0.2 below the roof, so its top is level with the roof and the
  // tubes stand 0.25 above it.
  engine::GameObject& pod =
      Metal(scene, truck, "MissileLauncher", {0, roof - 0.2f, -0.3f * tuning.chassisSize.z}, {0.9f, 0.4f, 1.1f});
  auto& launcher = pod.AddComponent<Launcher>();
  // Both tubes clear the cab and the turret: a missile must not start inside its own truck.
  launcher.MissileSpawnpoint = &Child(scene, pod, "MissileTube", {0.3f, 0.45f, 0.9f});
  launcher.GuidedMissileSpawnpoint = &Child(scene, pod, "GuidedTube", {-0.3f, 0.45f, 0.9f});
  // Tipped down a little from the roof, so a straight missile meets a truck 15 to 50 m ahead.
  for (auto* tube : {launcher.MissileSpawnpoint.get(), launcher.GuidedMissileSpawnpoint.get()})
    tube->transform().setLocalEulerAngles({kLauncherDip, 0.0f, 0.0f});
  launcher.fireOrigin = launcher.MissileSpawnpoint;
  // Being a child of the tipped tube, the reticle floats about 0.8 m below the tube's height at 15
  // m ahead (15 * sin 3°).
  launcher.LauncherAim = &Reticle(scene, *launcher.MissileSpawnpoint, "LauncherAim", 15.0f, 3.0f);
  launcher.missile = PlayerMissileTemplate();
  launcher.missilesound = &Sound(pod, engine::SharedGameClips().missileWhoosh, 0.9f);
  launcher.layerMask = PlayerSight();
  launcher.firerate = 1.2f;
}

void FitEnemyGun(engine::Scene& scene, engine::GameObject& gun) {
  auto& weapon = gun.AddComponent<EnemyBarrelGun>();
  engine::GameObject& muzzle = Child(scene, gun, "Muzzle", {0, 0, 0.6f});
  weapon.fireOrigin = &muzzle;
  weapon.layerMask = kEnemySight;
  // Narrower and shorter than the player's turret, which has a radius of 0.8 and a reach of 120.
  weapon.sphereRadius = 0.3f;
  weapon.maxDistance = 60.0f;
  weapon.firerate = 0.35f;
  FitGunEffects(scene, weapon.effects, gun, muzzle);
}

void FitEnemyLauncher(engine::Scene& scene, engine::GameObject& pod) {
  auto& launcher = pod.AddComponent<Enemylauncher>();
  engine::GameObject& barrelEnd = Child(scene, pod, "BarrelEnd", {0, 0.35f, 0.7f});
  // A turn of 93 degrees about x brings the up axis to forward and 3 degrees below level.
  barrelEnd.transform().setLocalEulerAngles({90.0f + kLauncherDip, 0.0f, 0.0f});  // its up axis looks ahead
  launcher.barrelEnd = &barrelEnd;
  launcher.missile = EnemyMissileTemplate();
  launcher.layerMask = kEnemySight;
  launcher.maxDistance = 70.0f;
  launcher.firerate = 3.5f;
}

}  // namespace

// Run the layer walk over the truck after this call, or the new parts miss it.
void FitPlayerWeapons(engine::Scene& scene, engine::GameObject& truck, PlayerManager& pm,
                      const engine::TruckTuning& tuning, float roof) {
  // Fitting the turret dereferences both parts; without either, the truck still gets the nose gun
  // and launcher.
  if (pm._ActivatedGun && pm.Gun_Yaxes) FitTurret(scene, pm);
  FitBarrelGun(scene, truck, tuning);
  FitLauncher(scene, truck, tuning, roof);
}

void FitEnemyWeapons(engine::Scene& scene, EnemyManager& em) {
  // A missing gun is skipped, and each one present gets its own muzzle, sound and effects.
  for (const auto& gun : {em.barrelGun, em.barrelGun2})
    if (gun) FitEnemyGun(scene, *gun);
  if (em.Launcherobj) FitEnemyLauncher(scene, *em.Launcherobj);
}

}  // namespace mt::content
