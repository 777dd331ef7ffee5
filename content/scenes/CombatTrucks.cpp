/*
 * Makes builder functions for armed trucks and wrecks; nothing is put into a scene until one of
 * them is called with it. BuildCombatTruckTemplates reads the roster and tunings once and passes
 * them to CombatTruck and CombatEnemy, whose lambdas keep copies. Each of those lambdas starts
 * from BaseTruck, adds PlayerManager or EnemyManager, then lets the Add helpers create parts and
 * store pointers to them in that manager. Parts that should appear later are switched off as they
 * are made, and the truck's layer is set last, after its parts exist.
 */
#include "content/scenes/CombatTrucks.h"

#include "combat/BodyDestroy.h"
#include "combat/EnemyManager.h"
#include "combat/EnemyTargetAnim.h"
#include "combat/HealthBar.h"
#include "combat/PlayerManager.h"
#include "combat/Sheild.h"
#include "content/common/ContentError.h"
#include "content/common/Layers.h"
#include "content/scenes/GameplayTrucks.h"
#include "content/scenes/TruckParts.h"
#include "content/scenes/WeaponParts.h"
#include "content/trucks/CombatRoster.h"
#include "content/trucks/TruckMaterials.h"
#include "content/trucks/TruckStyle.h"
#include "platform/audio/Audio.h"
#include "platform/audio/ClipSynth.h"
#include "platform/scene/Mesh.h"
#include "platform/vehicle/Vehicle.h"

namespace mt::content {
namespace {

// Used for both the fill's mesh and HealthBar::width, which must agree.
constexpr float kBarWidth = 2.0f;
const glm::vec4 kGunMetal{0.18f, 0.19f, 0.21f, 1.0f};
const glm::vec4 kBubble{0.35f, 0.75f, 1.0f, 0.35f};
const glm::vec4 kBarBack{0.05f, 0.05f, 0.05f, 0.85f};
const glm::vec4 kMarker{1.0f, 0.15f, 0.1f, 1.0f};
const glm::vec4 kBurnt{0.09f, 0.08f, 0.07f, 1.0f};

/// Over the cab: where the turret, the bar and the marker go.
float RoofHeight(const engine::TruckTuning& tuning) { return 2.0f * tuning.wheelRadius + tuning.chassisSize.y + 0.9f; }

engine::GameObject& Solid(engine::Scene& scene, engine::GameObject& parent, const std::string& name, glm::vec3 at,
                          std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material) {
  engine::GameObject& part = Child(scene, parent, name, at);
  auto& renderer = part.AddComponent<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.setMaterial(std::move(material));
  return part;
}

std::shared_ptr<engine::Material> Glowing(const std::string& name, const glm::vec4& colour) {
  auto material = engine::Material::Make(name, colour);
  material->setUnlit(true);
  return material;
}

engine::AudioSource& Bang(engine::GameObject& truck) {
  auto& sound = truck.AddComponent<engine::AudioSource>();
  sound.clip = engine::SharedGameClips().explosion;
  return sound;
}

/// A hidden blast that leaves the truck burning.
engine::GameObject& Explosion(engine::Scene& scene, engine::GameObject& truck, float height) {
  // Flames and smoke are children of the blast, so they go on and off together with it.
  engine::GameObject& blast = Particles(scene, truck, "Explosion", {0, height, 0}, engine::ParticleKind::Explosion);
  auto& flames = Child(scene, blast, "Flames", {0, 0, 0}).AddComponent<engine::ParticleSystem>();
  flames.kind = engine::ParticleKind::Fire;
  auto& smoke = Child(scene, blast, "Smoke", {0, 0.8f, 0}).AddComponent<engine::ParticleSystem>();
  smoke.kind = engine::ParticleKind::Smoke;
  smoke.color = {0.15f, 0.15f, 0.15f, 1.0f};
  return blast;
}

/// The player's turret: it turns about its yaw, the barrel pivot points it.
void AddTurret(engine::Scene& scene, engine::GameObject& truck, PlayerManager& pm, float roof) {
  // The parts nest as truck, Gun, GunPivot, Barrel, so turning the gun carries the pivot and
  // turning the pivot carries the barrel. The barrel is 1.2 long and centred 0.7 ahead, which puts
  // it from 0.1 to 1.3 in front of the pivot.
  auto metal = engine::Material::Make("gun_metal", kGunMetal);
  pm._ActivatedGun = &Solid(scene, truck, "Gun", {0, roof, -0.3f}, engine::Mesh::Box({0.7f, 0.35f, 0.7f}), metal);
  pm.Gun_Yaxes = &Solid(scene, *pm._ActivatedGun, "GunPivot", {0, 0.2f, 0}, engine::Mesh::Box({0.25f, 0.25f, 0.3f}), metal);
  Solid(scene, *pm.Gun_Yaxes, "Barrel", {0, 0, 0.7f}, engine::Mesh::Box({0.12f, 0.12f, 1.2f}), metal);
}

void AddShieldBubble(engine::Scene& scene, engine::GameObject& truck, PlayerManager& pm,
                     const engine::TruckTuning& tuning) {
  auto glass = engine::Material::Make("shield_bubble", kBubble);
  glass->setTransparent(true);
  glass->setEmission(0.6f);
  // A sphere of 0.6 chassis lengths reaches past both ends: a 5.0 long chassis gives radius 3.0
  // against a half length of 2.5.
  const float radius = 0.6f * tuning.chassisSize.z;
  engine::GameObject& bubble =
      Solid(scene, truck, "ShieldBubble", {0, tuning.wheelRadius + 0.6f, 0}, engine::Mesh::Sphere(radius), glass);
  bubble.GetComponent<engine::MeshRenderer>()->castShadows = false;
  bubble.AddComponent<Sheild>();
  bubble.SetActive(false);
  pm.carSheild = &bubble;
}

// Finds the body by the identity of its material, not by name or colour. It returns the first
// match or null, and works only while the renderer still wears the very object passed in.
engine::MeshRenderer* BodyRenderer(engine::GameObject& truck, const engine::Material* paint) {
  for (auto* renderer : truck.GetComponentsInChildren<engine::MeshRenderer>(true))
    if (renderer->material() == paint) return renderer;
  return nullptr;
}

engine::ObjectTemplate CombatTruck(const TruckStyle& style, engine::TruckTuning tuning, float health,
                                   std::shared_ptr<engine::AudioClip> nitroSound) {
  // Captured by value because the template may be called after the arguments are gone; the spawned
  // trucks share the one nitro clip.
  return [style, tuning, health, nitroSound](engine::Scene& scene) -> engine::GameObject& {
    engine::GameObject& truck = BaseTruck(scene, "CombatTruck_" + style.file, style, tuning, "Player");
    auto& pm = truck.AddComponent<PlayerManager>();
    pm.health.points = health;
    // 100 points count as a fraction of 1, so a roster health of 150 starts at 1.5.
    pm.health.fraction = health / 100.0f;
    // With wheel radius 0.8 and chassis height 1.0 the roof is at 1.6 + 1.0 + 0.9 = 3.5.
    const float roof = RoofHeight(tuning);
    pm.nitro = &Particles(scene, truck, "NitroFlame", {0, 1.6f, -tuning.chassisSize.z * 0.5f - 0.3f},
                          engine::ParticleKind::NitroFlame);
    pm.watersplash = &Particles(scene, truck, "WaterSplash", {0, 0.3f, 0}, engine::ParticleKind::WaterSplash);
    pm.Rotator = &Child(scene, truck, "Rotator", {0, 1.5f, 0});
    pm.sparkEffect = SparkEffectTemplate();
    pm.nossound = nitroSound;
    pm.fire = &Explosion(scene, truck, tuning.wheelRadius + 1.0f);
    // These materials are shared by trucks of this style, so a change made through maintex or
    // TireMat shows on all of them.
    const TruckMaterials& mats = SharedTruckMaterials(style);
    pm.TireMat = mats.tyre;
    pm.maintex = mats.body;
    pm.carBody = BodyRenderer(truck, mats.body.get());
    pm.carblastSound = &Bang(truck);
    AddTurret(scene, truck, pm, roof);
    FitPlayerWeapons(scene, truck, pm, tuning, roof);
    AddShieldBubble(scene, truck, pm, tuning);
    AddEngineSound(scene, truck);
    // Goes last so that the parts added above get the layer too; anything attached later has to
    // set its own.
    SetLayerDeep(truck, layers::kPlayerTruck);
    return truck;
  };
}

/// The enemy's bar: a dark back with a coloured strip, shown by the event set-up.
void AddHealthBar(engine::Scene& scene, engine::GameObject& truck, EnemyManager& em, float height) {
  // The back is 2.12 by 0.34 and the fill 2.0 by 0.24, leaving a rim of 0.06 at the sides and 0.05
  // above and below. The fill is also deeper, 0.1 against 0.06, so it stands out on both faces.
  engine::GameObject& panel =
      Solid(scene, truck, "HealthPanel", {0, height, 0}, engine::Mesh::Box({kBarWidth + 0.12f, 0.34f, 0.06f}),
            Glowing("health_back", kBarBack));
  auto& bar = panel.AddComponent<HealthBar>();
  bar.width = kBarWidth;
  bar.fill = &Solid(scene, panel, "HealthFill", {0, 0, 0}, engine::Mesh::Box({kBarWidth, 0.24f, 0.1f}),
                    Glowing("health_fill", BarPaint(HealthColour::Green)));
  panel.SetActive(false);
  em.EnemyHealth = &bar;
  em.enemy_Healthpnl = &panel;
}

void AddNameLabel(engine::Scene& scene, engine::GameObject& truck, EnemyManager& em, const std::string& name,
                  float height) {
  engine::GameObject& holder = Child(scene, truck, "NameLabel", {0, height, 0});
  auto& label = holder.AddComponent<engine::TextLabel3D>();
  label.text = name;
  label.characterSize = 0.5f;
  label.color = {1.0f, 0.45f, 0.35f, 1.0f};
  // enemyUIname points at the label, but it is the holder object that is switched off and must be
  // activated to show the name.
  holder.SetActive(false);
  em.enemyUIname = &label;
}

/// A red cross over the truck, spinning while the player's guns are on it.
void AddTargetMarker(engine::Scene& scene, engine::GameObject& truck, EnemyManager& em, float height) {
  engine::GameObject& marker = Child(scene, truck, "TargetMarker", {0, height, 0});
  auto red = Glowing("target_marker", kMarker);
  // The cross sits on its own child so the animation can turn it without turning the marker
  // object.
  engine::GameObject& aim = Child(scene, marker, "Aim", {0, 0, 0});
  Solid(scene, aim, "Bar1", {0, 0, 0}, engine::Mesh::Box({1.2f, 0.16f, 0.05f}), red);
  Solid(scene, aim, "Bar2", {0, 0, 0}, engine::Mesh::Box({0.16f, 1.2f, 0.05f}), red);
  marker.AddComponent<EnemyTargetAnim>().Aim = &aim;
  marker.SetActive(false);
  em.Enemytargetimage = &marker;
}

/// Two guns on the flanks and a launcher on the roof, switched on at the green light.
void AddEnemyWeapons(engine::Scene& scene, engine::GameObject& truck, EnemyManager& em,
                     const engine::TruckTuning& tuning, float roof) {
  auto metal = engine::Material::Make("enemy_gun_metal", kGunMetal);
  engine::GameObject& weapons = Child(scene, truck, "Weapons", {0, 0, 0});
  // A chassis 2.0 wide puts the guns at x = -1.15 and 1.15; being 0.18 wide, they clear its sides
  // by 0.06.
  const float side = 0.5f * tuning.chassisSize.x + 0.15f, gunHeight = 2.0f * tuning.wheelRadius;
  em.barrelGun = &Solid(scene, weapons, "Gun1", {-side, gunHeight, 0.8f}, engine::Mesh::Box({0.18f, 0.18f, 1.1f}), metal);
  em.barrelGun2 = &Solid(scene, weapons, "Gun2", {side, gunHeight, 0.8f}, engine::Mesh::Box({0.18f, 0.18f, 1.1f}), metal);
  em.Launcherobj = &Solid(scene, weapons, "Launcher", {0, roof - 0.3f, -0.6f}, engine::Mesh::Box({0.8f, 0.4f, 1.0f}), metal);
  weapons.SetActive(false);
  em.Weapons = &weapons;
}

engine::ObjectTemplate CombatEnemy(const TruckStyle& style, engine::TruckTuning tuning, CombatEnemyRecord record,
                                   int slot) {
  return [style, tuning, record, slot](engine::Scene& scene) -> engine::GameObject& {
    engine::GameObject& truck = BaseTruck(scene, "CombatEnemy_" + style.file, style, tuning, "Enemy");
    truck.AddComponent<engine::AIDriver>();
    auto& em = truck.AddComponent<EnemyManager>();
    em.Carnumber = record.carnumber;
    em.torqueSpeed.assign(record.torque.begin(), record.torque.end());
    em.TopSpeed.assign(record.topSpeed.begin(), record.topSpeed.end());
    const TruckMaterials& mats = SharedTruckMaterials(style);
    // Its own paint: a destroyed truck burns alone, not every truck of its kind.
    em.carMat = mats.body->Clone();
    // The search uses the shared material, since the renderer still wears it here; afterwards
    // BodyRenderer with mats.body would no longer find this body.
    if (engine::MeshRenderer* body = BodyRenderer(truck, mats.body.get())) body->setMaterial(em.carMat);
    em.enemytex = mats.body->mainTexture();
    em.TireMat = mats.tyre;
    em.watersplash = &Particles(scene, truck, "WaterSplash", {0, 0.3f, 0}, engine::ParticleKind::WaterSplash);
    em.explosion = &Explosion(scene, truck, tuning.wheelRadius + 1.0f);
    em.destroySound = &Bang(truck);
    em.launcherblast = engine::SharedGameClips().explosion;
    em.hitSparks = SparkEffectTemplate();
    const float roof = RoofHeight(tuning);
    AddEnemyWeapons(scene, truck, em, tuning, roof);
    FitEnemyWeapons(scene, em);
    // Over the cab, bottom to top: the health bar, the place label, the name, the target marker.
    AddHealthBar(scene, truck, em, roof + 0.3f);
    AddNameLabel(scene, truck, em, tuning.name, roof + 1.3f);
    // For a roof at 3.5 the bar is at 3.8, the name at 4.8 and the marker at 5.5, whose 0.6 half
    // height stays just above the name's anchor.
    AddTargetMarker(scene, truck, em, roof + 2.0f);
    SetLayerDeep(truck, layers::OpponentTruck(slot));
    return truck;
  };
}

}  // namespace

CombatTruckTemplates BuildCombatTruckTemplates(const std::filesystem::path& vehiclesDir,
                                               std::shared_ptr<engine::AudioClip> nitroSound) {
  const CombatRoster roster = LoadCombatRoster(vehiclesDir / "combat_roster.json");
  CombatTruckTemplates made;
  const auto& players = CombatTruckStyles();
  // Styles and roster entries pair up by index and the shorter list decides: four styles with
  // three roster entries give three templates. Tunings are loaded here, so a bad file fails at
  // build time, not at a spawn.
  for (std::size_t i = 0; i < players.size() && i < roster.player.size(); ++i)
    made.player.push_back(CombatTruck(players[i], LoadTruckTuning(vehiclesDir, players[i].file),
                                      roster.player[i].health, nitroSound));
  const auto& enemies = CombatEnemyStyles();
  // The index doubles as the enemy slot and picks the truck's layer, so reordering the styles or
  // the roster moves enemies between slots.
  for (std::size_t slot = 0; slot < enemies.size() && slot < roster.enemies.size(); ++slot)
    made.enemies.push_back(CombatEnemy(enemies[slot], LoadTruckTuning(vehiclesDir, enemies[slot].file),
                                       roster.enemies[slot], int(slot)));
  return made;
}

engine::ObjectTemplate WreckTemplate() {
  return [](engine::Scene& scene) -> engine::GameObject& {
    engine::GameObject& wreck = scene.CreateObject("Wreck");
    wreck.setLayer(layers::kEffects);
    auto burnt = engine::Material::Make("wreck", kBurnt);
    // Hulk spans 0.35 to 1.45 in height and Cab 1.4 to 2.2, so the two boxes overlap by 0.05 and
    // leave no gap.
    Solid(scene, wreck, "Hulk", {0, 0.9f, 0}, engine::Mesh::Box({2.6f, 1.1f, 4.8f}), burnt);
    Solid(scene, wreck, "Cab", {0, 1.8f, -0.3f}, engine::Mesh::Box({2.2f, 0.8f, 2.0f}), burnt);
    auto& destroy = wreck.AddComponent<BodyDestroy>();
    destroy.destroySound = &Bang(wreck);
    destroy.explosion = &Explosion(scene, wreck, 1.2f);
    return wreck;
  };
}

}  // namespace mt::content
