// The fixture's shared scenery: one material set per location, the ground, the weather and
// the cameras. Colours and names make every location's material easy to tell apart in a test.
#include "gameplay/GManger.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Renderers.h"
#include "platform/scene/SmoothFollow.h"
#include "platform/vehicle/Vehicle.h"
#include "tests/support/GameplayBuilders.h"

namespace mt::test {
namespace {

std::shared_ptr<engine::Material> Mat(const std::string& name) { return engine::Material::Make(name); }
std::shared_ptr<engine::Texture> Tex(const std::string& name) {
  return engine::Texture::Solid(name, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
}
// Numbers the names from 0: "snow tree " with n = 2 gives "snow tree 0" and "snow tree 1".
std::vector<std::shared_ptr<engine::Texture>> Textures(const std::string& prefix, int n) {
  std::vector<std::shared_ptr<engine::Texture>> list;
  for (int i = 0; i < n; ++i) list.push_back(Tex(prefix + std::to_string(i)));
  return list;
}
// Ground is at index 0 and road at index 1, the same order as the materials on the Ground_Road
// renderer, so a set can replace that list as it is.
std::vector<std::shared_ptr<engine::Material>> GroundAndRoad(const std::string& location) {
  return {Mat(location + " ground"), Mat(location + " road")};
}

// Takes the materials by value and moves them in, so callers can pass a braced list. The renderer
// is returned for callers that keep a pointer to it, as BuildSceneryObjects does for the mountain.
engine::MeshRenderer& Renderer(engine::GameObject& object, std::vector<std::shared_ptr<engine::Material>> materials) {
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.materials = std::move(materials);
  return renderer;
}

// Fills only the choices a location can pick from; nothing here is put on a scene object. Each
// material is a separate instance with its own name, so a test can tell exactly which one was
// applied.
void BuildLocationMaterials(GManger& gm) {
  gm.Trees = {Mat("tree 0"), Mat("tree 1")};
  // Each location has two textures, one for each entry in Trees, so the same index serves both
  // lists.
  gm.treeForestTexures = Textures("forest tree ", 2);
  gm.treeSnowTexures = Textures("snow tree ", 2);
  gm.treeDesertTexures = Textures("desert tree ", 2);
  gm.envAllFenses = {Mat("fence")};
  gm.envAllModles = {Mat("model")};
  // All five colours differ, so a light or material tinted from the wrong entry shows up.
  gm.mycolor = {{0.9f, 0.9f, 0.9f, 1}, {0.2f, 0.2f, 0.4f, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {0.8f, 0.7f, 0.6f, 1}};
  gm.forestGround_ForestRoad = GroundAndRoad("forest");
  gm.SnowGround_ForestRoad = GroundAndRoad("snow");
  gm.DesertGround_ForestRoad = GroundAndRoad("desert");
  gm.RainGround_RainRoad = GroundAndRoad("rain");
  gm.NightGround_NightRoad = GroundAndRoad("night");
  gm.forestMountain = Mat("forest mountain");
  gm.snowMountain = Mat("snow mountain");
  gm.desertMountain = Mat("desert mountain");
  gm.RainMountain = Mat("rain mountain");
  gm.NightMountain = Mat("night mountain");
  gm.forestInterchangeRoad = Mat("forest interchange");
  gm.snowInterchangeRoad = Mat("snow interchange");
  gm.desertInterchangeRoad = Mat("desert interchange");
  gm.RainInterchangeRoad = Mat("rain interchange");
  gm.NightInterchangeRoad = Mat("night interchange");
  // Index 0 is for race levels and index 1 for xtreme levels.
  gm.ground = {Tex("race ground"), Tex("xtreme ground")};
  gm.mountainJump = Mat("ramp");
  gm.groundphysicsMat = engine::PhysicsMaterial{"snow", 0.2f, 0.0f};
  for (int i = 0; i < 5; ++i) gm.skybox.push_back(Mat("sky " + std::to_string(i)));
}

/// What the scene stores before any location is applied: the autumn look.
void BuildSceneryObjects(engine::Scene& s, GManger& gm) {
  auto& mountain = MakeObject(s, "Mountain", nullptr);
  gm.Mountain = &Renderer(mountain, {Mat("autumn mountain")});
  auto& road = MakeObject(s, "Ground_Road", nullptr);
  Renderer(road, {Mat("autumn ground"), Mat("autumn road")});
  // The box is 1 thick and centred at y = -0.5, which puts its top face exactly at y = 0, the
  // height the levels are laid out on. It reaches 300 units each way from the origin, well past
  // the last opponent waypoint at z = 200.
  auto& floor = road.AddComponent<engine::Collider>();
  floor.size = {600.0f, 1.0f, 600.0f};
  floor.center = {0.0f, -0.5f, 0.0f};
  gm.Ground_Road = &road;
  auto& interchange = MakeObject(s, "InterchangeRoad", nullptr);
  // Set at x = -50, away from the lanes, which start at x = 0 and continue towards positive x.
  interchange.transform().setLocalPosition({-50.0f, 0.0f, 0.0f});
  Renderer(interchange, {Mat("autumn interchange")});
  interchange.AddComponent<engine::Collider>().size = {10.0f, 1.0f, 10.0f};
  gm.InterchangeRoad = {&interchange};
  // This sky is not one of the entries in gm.skybox, so a test can tell a sky that was never
  // changed from one that was chosen.
  s.renderSettings().skybox = Mat("autumn sky");
  auto& sun = MakeObject(s, "Sun", nullptr);
  gm.lights = &sun.AddComponent<engine::Light>();
}

// All three effects start inactive, so any that is active later was switched on by the code under
// test.
void BuildWeather(engine::Scene& s, GManger& gm) {
  gm.snowobj = &MakeObject(s, "snowobj", nullptr, false);
  gm.Dust = &MakeObject(s, "Dust", nullptr, false);
  gm.Rainobj = &MakeObject(s, "Rainobj", nullptr, false);
  auto& rain = gm.Rainobj->AddComponent<engine::ParticleSystem>();
  rain.kind = engine::ParticleKind::Rain;
  rain.intensity = 0.55f;  // as the scene stores it, until the device tier sets it
}

void BuildCameras(engine::Scene& s, GManger& gm) {
  auto& driving = MakeObject(s, "Rcam", nullptr);
  gm.Rcam = &driving.AddComponent<engine::DrivingCamera>();
  // The Camera sits on a child of Rcam and starts disabled, while the one on animcam is left as
  // created. The scene thus opens on the intro view, and driving needs this one enabled.
  MakeObject(s, "Camera", &driving).AddComponent<engine::Camera>().setEnabled(false);
  auto& intro = MakeObject(s, "animcam", nullptr);
  intro.AddComponent<engine::Camera>();
  intro.AddComponent<engine::SmoothFollow>();
  // Holds the object, whereas gm.Rcam holds the DrivingCamera component.
  gm.animcam = &intro;
}

}  // namespace

// No step reads what another stored in gm, so their order is free. The skybox list is appended to,
// so this should run once for each GManger.
void BuildScenery(engine::Scene& s, GManger& gm) {
  BuildLocationMaterials(gm);
  BuildSceneryObjects(s, gm);
  BuildWeather(s, gm);
  BuildCameras(s, gm);
}

}  // namespace mt::test
