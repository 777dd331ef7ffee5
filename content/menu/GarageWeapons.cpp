/*
 * Assembles weapon shapes from unit boxes, cylinders and spheres, hangs them under a truck and
 * records pointers to them in the truck's garage record. Each shape is first collected in a
 * MeshBatch, then emitted under a named part that is switched off, and a gun or launcher part also
 * gets a muzzle flash as its child. Since the flash has its own active state, showing a weapon
 * does not yet show its flash. The metal and shield materials are made once and shared by the
 * trucks.
 */
#include "content/menu/GarageWeapons.h"

#include <string>

#include "content/common/MeshBatch.h"
#include "platform/core/Scene.h"
#include "platform/scene/Renderers.h"

namespace mt::content {
namespace {

/// Big enough to read from the showroom's camera.
constexpr float kWeaponScale = 1.6f;

struct Metals {
  std::shared_ptr<engine::Material> dark = engine::Material::Make("weapon_dark", {0.2f, 0.21f, 0.24f, 1});
  std::shared_ptr<engine::Material> steel = engine::Material::Make("weapon_steel", {0.75f, 0.77f, 0.8f, 1});
  std::shared_ptr<engine::Material> warhead = engine::Material::Make("weapon_warhead", {0.85f, 0.2f, 0.12f, 1});
};

// The materials are created on the first call and live until the program ends. A change to one of
// them shows on the weapons of every truck that uses it.
const Metals& SharedMetals() {
  static const Metals metals;
  return metals;
}

/// A barrel along the truck's forward axis (z), its muzzle at `front`.
void Barrel(MeshBatch& b, const std::shared_ptr<engine::Material>& m, glm::vec3 front, float length, float thickness) {
  // The unit cylinder stands along y, so it is turned a quarter about x to lie along z. Its centre
  // is half a length behind the muzzle: a front of 1.5 and a length of 1.1 give a barrel from z
  // 0.4 to 1.5.
  const glm::quat alongZ = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
  b.Add(m, UnitCylinder(), Place(front - glm::vec3(0, 0, length * 0.5f), alongZ, {thickness, length, thickness}));
}

// Makes a hidden child of the truck at a local position. The scale sits on the part itself, so it
// also applies to what is hung under it later: a flash at z 2.1 on a weapon of scale 1.6 ends up
// 3.36 ahead of the weapon's origin.
engine::GameObject& Part(engine::Scene& scene, engine::GameObject& truck, const std::string& name, glm::vec3 at,
                         MeshBatch& shape, float scale = kWeaponScale) {
  engine::GameObject& part = scene.CreateObject(name, &truck.transform());
  part.transform().setLocalPosition(at);
  part.transform().setLocalScale(glm::vec3(scale));
  shape.Emit(scene, &part.transform(), name + "_Mesh");
  part.SetActive(false);
  return part;
}

// The muzzle position is in the weapon's own unscaled space. The effect does not loop: at 40
// particles a second for half a second it gives about 20. With worldSpace off, the particles stay
// with the weapon when the ramp turns.
engine::GameObject& Flash(engine::Scene& scene, engine::GameObject& weapon, const std::string& name, glm::vec3 muzzle) {
  engine::GameObject& flash = scene.CreateObject(name, &weapon.transform());
  flash.transform().setLocalPosition(muzzle);
  auto& ps = flash.AddComponent<engine::ParticleSystem>();
  ps.kind = engine::ParticleKind::MuzzleFlash;
  ps.color = {1.0f, 0.8f, 0.35f, 1};
  ps.startSize = 0.6f;
  ps.lifetime = 0.12f;
  ps.duration = 0.5f;
  ps.emissionRate = 40.0f;
  ps.loop = false;
  ps.worldSpace = false;
  flash.SetActive(false);
  return flash;
}

MeshBatch Gun(const Metals& m) {
  MeshBatch b;
  b.Add(m.dark, UnitBox(), Place({0, 0.2f, 0}, 0, {0.5f, 0.4f, 0.9f}));
  b.Add(m.steel, UnitCylinder(), Place({0, 0, 0}, 0, {0.35f, 0.2f, 0.35f}));
  Barrel(b, m.steel, {0, 0.25f, 1.5f}, 1.1f, 0.14f);
  return b;
}

MeshBatch BarrelGun(const Metals& m) {
  MeshBatch b;
  b.Add(m.dark, UnitBox(), Place({0, 0.25f, 0}, 0, {0.6f, 0.5f, 0.8f}));
  b.Add(m.steel, UnitCylinder(), Place({0, 0, 0}, 0, {0.4f, 0.2f, 0.4f}));
  // The angle runs 0, 60 up to 300, which sets six thin barrels on a ring of radius 0.13 about the
  // height 0.28.
  for (float a = 0.0f; a < 360.0f; a += 60.0f) {
    const glm::vec2 ring = 0.13f * glm::vec2(std::cos(glm::radians(a)), std::sin(glm::radians(a)));
    Barrel(b, m.steel, {ring.x, 0.28f + ring.y, 1.6f}, 1.2f, 0.08f);
  }
  return b;
}

// Lays the warheads out in two rows of tubes / 2, so `tubes` must be even and at least 2; with
// fewer, perRow would be 0 and the modulo below would divide by zero.
MeshBatch Pod(const Metals& m, int tubes, float width) {
  MeshBatch b;
  b.Add(m.dark, UnitBox(), Place({0, 0.35f, 0.1f}, 0, {width, 0.55f, 1.3f}));
  b.Add(m.steel, UnitCylinder(), Place({0, 0, 0}, 0, {0.45f, 0.2f, 0.45f}));
  const int perRow = tubes / 2;
  for (int i = 0; i < tubes; ++i) {
    // Centres the row on x = 0. With 4 tubes and a width of 0.8, perRow is 2 and the spacing 0.4,
    // so the warheads sit at -0.2 and 0.2.
    const float x = (float(i % perRow) - 0.5f * float(perRow - 1)) * (width / float(perRow));
    const float y = i < perRow ? 0.5f : 0.22f;
    // The box ends at z 0.75 and the sphere has a radius of 0.08 about 0.78, so only the rounded
    // nose shows in front.
    b.Add(m.warhead, UnitSphere(), Place({x, y, 0.78f}, 0, {0.16f, 0.16f, 0.16f}));
  }
  return b;
}

}  // namespace

void MountGarageWeapons(engine::Scene& scene, engine::GameObject& truck, const engine::TruckTuning& tuning,
                        CombatPlayerPro& record) {
  const Metals& m = SharedMetals();
  // On the roof, over the back of the cab, clear of the body of every combat truck.
  const glm::vec3 roof{0, tuning.wheelRadius + 0.3f + tuning.chassisSize.y + 0.95f, -0.6f};
  MeshBatch gun = Gun(m), barrel = BarrelGun(m), launcher = Pod(m, 4, 0.8f), guided = Pod(m, 6, 1.1f);
  engine::GameObject& g = Part(scene, truck, "AutomaticGun", roof, gun);
  record.AutomaticGun = &g;
  record.gunspark = &Flash(scene, g, "gunspark", {0, 0.25f, 2.1f});
  engine::GameObject& bg = Part(scene, truck, "barrelGun", roof, barrel);
  record.barrelGun = &bg;
  record.spark = &Flash(scene, bg, "spark", {0, 0.28f, 2.25f});
  engine::GameObject& l = Part(scene, truck, "launcher", roof, launcher);
  record.launcher = &l;
  record.launcerSpark = &Flash(scene, l, "launcerSpark", {0, 0.35f, 0.95f});
  engine::GameObject& gl = Part(scene, truck, "GuidedLauncher", roof, guided);
  record.GuidedLauncher = &gl;
  record.GuidedSpark = &Flash(scene, gl, "GuidedSpark", {0, 0.35f, 0.95f});
  // The shield: a bubble over the whole truck.
  static const auto bubble = [] {
    auto b = engine::Material::Make("garage_shield", {0.3f, 0.65f, 1.0f, 0.3f});
    b->setTransparent(true);
    b->setEmission(0.4f);
    return b;
  }();
  MeshBatch dome;
  // The length covers the wheel hard points to both sides of the centre, the wheels and one unit
  // to spare. For example, a hard point at z 1.5 and a wheel radius of 0.5 give 3 + 1 + 1 = 5, so
  // the bubble is 3.75 wide, 2.75 high and 5 long.
  const float span = 2.0f * tuning.wheelHardPoint.z + 2.0f * tuning.wheelRadius + 1.0f;
  dome.Add(bubble, UnitSphere(), Place({0, 0, 0}, 0, {span * 0.75f, span * 0.55f, span}));
  // The scale of 1 matters, because the span is already in truck units and the default weapon
  // scale would enlarge it.
  record.shield = &Part(scene, truck, "shield", {0, tuning.wheelRadius + 0.8f, 0}, dome, 1.0f);
}

// Returns the flash itself, still switched off, and not its holder. Whoever shows it has to place
// it and activate it.
engine::GameObject& MenuGunspark(engine::Scene& scene) {
  engine::GameObject& holder = scene.CreateObject("MenuGunsparkHolder");
  return Flash(scene, holder, "gunspark", {0, 0, 0});
}

}  // namespace mt::content
