/*
 * Builds the garage scene and fills the menu's lists from the garage data. Room, lights and camera
 * come first, then the ramp, because the trucks are made as its children and move with it. Each
 * truck is built hidden and entered in the menu's list as a record that points to its model and
 * materials. Race and combat trucks take the same path, except that the combat ones stand on a
 * stage of their own and get weapons. Colours, tyre textures and location prices are handed over
 * last.
 */
#include "content/menu/GarageBuilder.h"

#include "content/common/BasicObjects.h"
#include "content/common/MeshBatch.h"
#include "content/common/PropTextures.h"
#include "content/menu/GarageWeapons.h"
#include "content/scenes/GameplayTrucks.h"
#include "content/trucks/TruckLooks.h"
#include "content/trucks/TruckMaterials.h"
#include "content/trucks/TruckModel.h"
#include "content/trucks/TruckStyle.h"
#include "menu/GarageTurntable.h"
#include "menu/MainMenuManager.h"
#include "platform/core/Scene.h"
#include "platform/scene/Renderers.h"
#include "startup/CameraFarScript.h"

namespace mt::content {
namespace {

// The plinth, deck, stripes and trucks' standing height are derived from these two, so the ramp
// can be resized here.
constexpr float kRampRadius = 4.6f;
constexpr float kRampHeight = 0.35f;

std::shared_ptr<engine::Material> Glowing(const std::string& name, glm::vec4 colour) {
  auto m = engine::Material::Make(name, colour);
  // Emission lets the strips and stripes show their own colour even where the scene's light hardly
  // reaches them.
  m->setEmission(1.0f);
  return m;
}

/// The showroom: a dark polished floor, a back wall with light strips and the ramp's plinth.
void Showroom(engine::Scene& scene) {
  auto floor = engine::Material::Make("garage_floor", {0.16f, 0.17f, 0.2f, 1});
  floor->setMainTexture(PropTexture(0));
  floor->setTextureScale({12.0f, 12.0f});
  auto wall = engine::Material::Make("garage_wall", {0.1f, 0.11f, 0.15f, 1});
  wall->setMainTexture(PropTexture(1));
  wall->setTextureScale({6.0f, 2.0f});
  const auto orange = Glowing("garage_glow", {1.0f, 0.55f, 0.12f, 1});
  const auto white = Glowing("garage_strip", {0.85f, 0.9f, 1.0f, 1});
  MeshBatch room;
  // The box is centred at -0.25 and 0.5 thick, so the floor's upper face lies at height 0, where
  // the ramp stands.
  room.Add(floor, UnitBox(), Place({0, -0.25f, 6}, 0, {60, 0.5f, 60}));
  room.Add(wall, UnitBox(), Place({0, 7, 16}, 0, {60, 15, 0.5f}));
  // The back wall's front face is at 16 - 0.25 = 15.75. The strips, 0.1 deep around 15.7, reach
  // from 15.65 to 15.75 and so sit against it without sinking in.
  for (float x : {-12.0f, -6.0f, 0.0f, 6.0f, 12.0f}) room.Add(white, UnitBox(), Place({x, 9.5f, 15.7f}, 0, {3.5f, 0.18f, 0.1f}));
  room.Add(orange, UnitBox(), Place({0, 0.9f, 15.7f}, 0, {60, 0.12f, 0.1f}));
  room.Add(wall, UnitBox(), Place({-22, 7, 6}, 0, {0.5f, 15, 30}));
  room.Add(wall, UnitBox(), Place({22, 7, 6}, 0, {0.5f, 15, 30}));
  // The plinth under the ramp, with a glowing rim.
  room.Add(orange, UnitCylinder(), Place({0, 0.05f, 0}, 0, {2 * kRampRadius + 0.4f, 0.1f, 2 * kRampRadius + 0.4f}));
  // This disc has a radius of 4.65 and a height of 0.2; the orange one below has 4.8 and 0.1. The
  // glow therefore shows as a ring 0.15 wide around the plinth's foot.
  room.Add(wall, UnitCylinder(), Place({0, 0.1f, 0}, 0, {2 * kRampRadius + 0.1f, 0.2f, 2 * kRampRadius + 0.1f}));
  room.Emit(scene, nullptr, "Showroom");
}

engine::GameObject& Turntable(engine::Scene& scene, float degreesPerSecond) {
  engine::GameObject& ramp = scene.CreateObject("GarageRamp");
  ramp.AddComponent<GarageTurntable>().degreesPerSecond = degreesPerSecond;
  auto deck = engine::Material::Make("garage_ramp", {0.55f, 0.57f, 0.62f, 1});
  deck->setMainTexture(PropTexture(0));
  deck->setTextureScale({3.0f, 3.0f});
  const auto stripe = Glowing("garage_ramp_stripe", {1.0f, 0.7f, 0.2f, 1});
  MeshBatch top;
  // Centred at half its height, the deck stands on the floor and its top comes out at kRampHeight.
  top.Add(deck, UnitCylinder(), Place({0, kRampHeight * 0.5f, 0}, 0, {2 * kRampRadius, kRampHeight, 2 * kRampRadius}));
  // Two bars cross at right angles. Centred 0.005 above the deck and 0.01 thick, they rest on its
  // surface instead of sharing a plane with it, which would flicker, and they end 0.2 short of the
  // rim on each side.
  for (float yaw : {0.0f, 90.0f}) top.Add(stripe, UnitBox(), Place({0, kRampHeight + 0.005f, 0}, yaw, {0.12f, 0.01f, 2 * kRampRadius - 0.4f}));
  // The deck is emitted under the ramp's transform so that it turns with it; the showroom has no
  // parent and stays still.
  top.Emit(scene, &ramp.transform(), "RampDeck");
  return ramp;
}

void Lights(engine::Scene& scene) {
  engine::GameObject& key = scene.CreateObject("Directional Light");
  key.transform().setEulerAngles({50.0f, -30.0f, 0.0f});
  auto& light = key.AddComponent<engine::Light>();
  light.color = {1.0f, 0.96f, 0.9f};
  light.intensity = 1.15f;
  engine::RenderSettings& rs = scene.renderSettings();
  rs.ambientLight = {0.42f, 0.44f, 0.52f};
  rs.fog = false;
}

void Camera(engine::Scene& scene) {
  engine::GameObject& camera = MakeCamera(scene, "Main Camera");
  camera.AddComponent<CameraFarScript>();
  // The side walls begin at z = -9, so at z = -16 the camera stands outside them, looking in
  // through the open front.
  camera.transform().setPosition({-3.4f, 5.2f, -16.0f});
  // The aim is 3 units to the side of the ramp's axis, which sets the truck off the middle of the
  // picture.
  camera.transform().LookAt({3.0f, 1.7f, 0.0f});
  // The result is used without a check, so MakeCamera has to return an object that carries a
  // Camera.
  auto& view = *camera.GetComponent<engine::Camera>();
  view.fieldOfView = 42.0f;
  // The room has no ceiling or front wall; whatever lies past its edges shows this dark colour and
  // not the sky.
  view.clearToSky = false;
  view.clearColor = {0.05f, 0.06f, 0.09f, 1};
}

/// A truck of the garage on the ramp, inactive: the start-up shows the chosen one.
engine::GameObject& TruckOnRamp(engine::Scene& scene, engine::GameObject& ramp, const TruckStyle& style,
                                const engine::TruckTuning& tuning) {
  engine::GameObject& truck = scene.CreateObject("Garage_" + style.file, &ramp.transform());
  // The height is local to the parent. The combat stage is created under the ramp and not moved
  // here, so both kinds of truck use the same offset to stand on the deck.
  truck.transform().setLocalPosition({0, kRampHeight, 0});
  BuildTruckModel(scene, truck, style, SharedTruckMaterials(style), tuning);
  engine::GameObject& label = scene.CreateObject("TruckName", &truck.transform());
  // The label clears the truck by its wheel size: a wheel radius of 0.8 puts the name at 1.6 + 3.2
  // = 4.8 above the deck.
  label.transform().setLocalPosition({0, 2.0f * tuning.wheelRadius + 3.2f, 0});
  auto& name = label.AddComponent<engine::TextLabel3D>();
  name.text = tuning.name;
  name.characterSize = 0.75f;
  name.color = {1.0f, 0.85f, 0.3f, 1};
  truck.SetActive(false);
  return truck;
}

// Fills the fields that PlayerPro and CombatPlayerPro have in common, so Record must have members
// of exactly these names. It keeps a plain pointer to the model, which the scene owns; the
// materials are left to the caller.
template <class Record>
Record Profile(const GarageTruck& entry, engine::GameObject& model, const TruckStyle& style) {
  Record r;
  r.price = entry.price;
  r.playerObject = &model;
  r.PlayerValue = entry.stats;
  r.truckstickers = TruckStickers();
  r.defaultcolor = style.body;
  return r;
}

}  // namespace

// data.raceTrucks and data.combatTrucks need at least as many entries as their style lists, in the
// same order, since they are indexed by the same t without a check. Truck records are appended to
// the menu's lists, so a second call on the same menu would enter each truck twice.
void BuildGarage(engine::Scene& scene, MainMenuManager& menu, const MenuData& data,
                 const std::filesystem::path& vehiclesDir) {
  Showroom(scene);
  Lights(scene);
  Camera(scene);
  engine::GameObject& ramp = Turntable(scene, data.rampDegreesPerSecond);
  const auto& race = RaceTruckStyles();
  for (std::size_t t = 0; t < race.size(); ++t) {
    const TruckMaterials& mats = SharedTruckMaterials(race[t]);
    auto& model = TruckOnRamp(scene, ramp, race[t], LoadTruckTuning(vehiclesDir, race[t].file));
    PlayerPro p = Profile<PlayerPro>(data.raceTrucks[t], model, race[t]);
    p.tyre = mats.tyre;
    p.Truck = mats.body;
    p.TruckstickerMat = mats.decal;
    menu.playerDetails.push_back(std::move(p));
  }
  // The combat trucks stand off stage until the garage turns to them (the weapon shop).
  engine::GameObject& combatStage = scene.CreateObject("CombatGarageRamp", &ramp.transform());
  // A combat truck is visible when both this stage and the truck itself are active; switching on
  // the truck alone shows nothing.
  combatStage.SetActive(false);
  const auto& combat = CombatTruckStyles();
  for (std::size_t t = 0; t < combat.size(); ++t) {
    const TruckMaterials& mats = SharedTruckMaterials(combat[t]);
    // Kept in a variable because both the model and the mounting of its weapons need the same
    // tuning.
    const engine::TruckTuning tuning = LoadTruckTuning(vehiclesDir, combat[t].file);
    auto& model = TruckOnRamp(scene, combatStage, combat[t], tuning);
    CombatPlayerPro p = Profile<CombatPlayerPro>(data.combatTrucks[t], model, combat[t]);
    // This must come before the push below, which moves p away and leaves nothing dependable in
    // it.
    MountGarageWeapons(scene, model, tuning, p);
    p.Mat = mats.tyre;
    p.truckmat = mats.body;
    p.TruckstickerMat = mats.decal;
    menu.combatPlayerPro.push_back(std::move(p));
  }
  menu.bodypaint = data.bodypaint;
  menu.samplecolor = {data.samplecolor};
  menu.decalcolor = engine::Material::Make("decalcolor", data.decalcolor);
  menu.RaceModeTyreTex = TyreTextures();
  // Clearing first keeps the prices lined up with data.locations, so that index i in one is index
  // i in the other.
  menu.locationprice.clear();
  for (const GarageLocation& l : data.locations) menu.locationprice.push_back(l.price);
}

}  // namespace mt::content
