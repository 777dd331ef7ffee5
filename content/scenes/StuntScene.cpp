/*
 * Assembles the stunt scene around a manager object holding the stunt manager and its audio.
 * Courses, locations and texts are loaded into locals, collision layers are set, and then the
 * builders fill the manager's fields with scenery, camera, HUD, truck templates and levels. A
 * scenery kit made once from the locations serves both the scenery built here and the level
 * builder that the manager keeps for later.
 */
#include "content/scenes/StuntScene.h"

#include "audio/AudioManager.h"
#include "content/common/BasicObjects.h"
#include "content/common/Layers.h"
#include "content/locations/LocationMaterials.h"
#include "content/locations/Scenery.h"
#include "content/scenes/GameplayAudio.h"
#include "content/scenes/GameplayCameras.h"
#include "content/scenes/StuntHudCalls.h"
#include "content/scenes/StuntHudFields.h"
#include "content/scenes/StuntTrucks.h"
#include "content/stunt/StuntCourseBuilder.h"
#include "content/stunt/StuntCourseFiles.h"
#include "platform/core/Engine.h"
#include "platform/core/Paths.h"
#include "platform/input/InputState.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Renderers.h"
#include "platform/services/Advertising.h"
#include "platform/store/SaveStore.h"
#include "platform/text/RtlText.h"
#include "platform/vehicle/Vehicle.h"
#include "startup/SaveKeys.h"
#include "stunt/StuntLevelData.h"
#include "stunt/Stunt_gManager.h"

namespace mt::content {
namespace {

// Both lists grow together in the order of texts.languages(), so one index finds the two texts of
// a language: the third language is at 2 in each. The entries are appended, so a second call would
// double them.
void SetMissionTexts(Stunt_gManager& gm, const TextTable& texts) {
  for (const LanguageTexts& t : texts.languages()) {
    gm.missionCompleteStatus.push_back(t.missionComplete);
    gm.missionfailedStatus.push_back(t.missionFailed);
  }
}

/// The chase camera, and the rain that rides on it once the rain location starts it.
void BuildCamera(engine::Scene& scene, Stunt_gManager& gm) {
  // The camera comes first because the rain is made from it.
  engine::DrivingCamera& chase = MakeChaseCamera(scene);
  gm.Rcam = &chase;
  gm.Rainobj = &MakeRain(scene, chase);
}

void BuildHud(engine::Scene& scene, const std::filesystem::path& dir, const TextTable& texts, Stunt_gManager& gm,
              AudioManager& audio) {
  const UiSprites sprites;
  gm.btnOrignalSprite = sprites.Find("button");
  gm.btnclickSprite = sprites.Find("buttonOn");
  gm.plyImg = sprites.avatars();
  const int language = scene.engine().store().GetInt(keys::kLanguage);
  const std::string driver = texts.Caption(language, "hud.defaultDriver", dir);
  // The name goes to the manager as a plain string, so right-to-left text is shaped here; in other
  // languages the caption is used as it is.
  gm.defaultDriverName = language == kRightToLeftLanguage ? engine::ShapeRightToLeft(driver) : driver;
  const RoutineHudCalls<Stunt_gManager> calls(gm, audio, StuntHudRoutines());
  const HudContext context{scene, sprites, texts, language, calls, engine::InputState::Get().bindings()};
  for (const std::string& stem : StuntHudFiles())
    BindStuntHud(stem, BuildHudFile(dir / (stem + ".json"), context), gm, audio);
}

/// One level object per course, switched off and without its course until the start builds it.
void BuildCourses(engine::Scene& scene, Stunt_gManager& gm, const std::vector<StuntCourseEntry>& courses,
                  const std::shared_ptr<const SceneryKit>& kit) {
  // The builder shares ownership of the kit, since it is still needed after the scene build has
  // returned.
  gm.levelBuilder = std::make_shared<StuntCourseBuilder>(kit);
  engine::GameObject& levels = scene.CreateObject("Levels");
  for (std::size_t i = 0; i < courses.size(); ++i) {
    // Object number, position in gm.Levels and position in the loaded courses are the same: the
    // first course is "StuntLevel0" at index 0. Skipping a course here would break that match.
    engine::GameObject& obj = scene.CreateObject("StuntLevel" + std::to_string(i), &levels.transform());
    auto& data = obj.AddComponent<StuntLevelData>();
    data.racePrice = courses[i].racePrice;
    data.autopilotSpeed = courses[i].course.cruiseSpeed;
    // The plan stays on the level object, so the course can be built from it later without reading
    // the files again.
    obj.AddComponent<StuntCoursePlan>(courses[i].course);
    obj.SetActive(false);
    gm.Levels.push_back(&obj);
  }
}

}  // namespace

// The order must match the members of StuntData, as all the values are paths and a swap would
// compile. The course folder is the same one the menu reads.
StuntData StuntData::In(const std::filesystem::path& dataDir) {
  return {dataDir / "stunt", dataDir / "hud", dataDir / "texts", dataDir / "vehicles", dataDir / "locations.json"};
}

void BuildStuntScene(engine::Scene& scene) { BuildStuntScene(scene, StuntData::In(engine::DataDir())); }

void BuildStuntScene(engine::Scene& scene, const StuntData& data) {
  // Kept as a named local so that it covers everything down to the end of the function.
  engine::Scene::Construction bracket(scene);
  // Read every file first: a bad one stops the build before anything is half made.
  const std::vector<StuntCourseEntry> courses = LoadStuntCourses(data.courses);
  const LocationTable locations = LoadLocations(data.locations);
  const TextTable texts = TextTable::Load(data.texts);

  // The collision rules are in place before the first object of the scene is created.
  layers::ConfigureCollisionMatrix(scene.System<engine::PhysicsWorld>());

  engine::GameObject& managerObject = scene.CreateObject("StuntManager");
  auto& gm = managerObject.AddComponent<Stunt_gManager>();
  auto& audio = managerObject.AddComponent<AudioManager>();
  BuildManagerAudio(scene, managerObject, audio);
  gm.AManager = &audio;
  SetMissionTexts(gm, texts);

  // One kit is passed on to the location fields, the scenery and, last, the courses, so it has to
  // be made before all three.
  const std::shared_ptr<const SceneryKit> kit = MakeSceneryKit(locations);
  SetLocationFields(gm, locations, *kit);
  BuildScenery(scene, gm, locations, *kit);
  BuildCamera(scene, gm);
  BuildHud(scene, data.hud, texts, gm, audio);
  BuildStuntTruckTemplates(gm, data.vehicles);
  // Comes after the kit and the manager exist, as it stores both the level builder and the level
  // objects in the manager.
  BuildCourses(scene, gm, courses, kit);

  scene.CreateObject("Advertising").AddComponent<engine::Advertising>(
      engine::AdvertRequestFlags{std::string(keys::kPauseAdCall), std::string(keys::kLvlCompleteAdCall),
                                 std::string(keys::kRewardAdCall)});
}

}  // namespace mt::content
