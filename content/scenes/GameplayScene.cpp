/*
 * Assembles the gameplay scene in one pass around a single GManger, which the steps fill with
 * texts, sprites, truck templates, scenery and level objects. The level, location and text tables
 * are loaded before the first object is created and are then handed to the helpers. LapTimeManager
 * and AudioManager sit on the same object as GManger, and the HUD is bound to all three. The
 * helpers in the unnamed namespace each fill one group of GManger fields.
 */
#include "content/scenes/GameplayScene.h"

#include "audio/AudioManager.h"
#include "content/common/Layers.h"
#include "content/levels/LevelObjects.h"
#include "content/locations/LocationMaterials.h"
#include "content/locations/Scenery.h"
#include "content/scenes/GameplayAudio.h"
#include "content/scenes/CombatTrucks.h"
#include "content/scenes/GameplayCameras.h"
#include "content/scenes/GameplayHudCalls.h"
#include "content/scenes/GameplayHudFields.h"
#include "content/scenes/GameplayTrucks.h"
#include "gameplay/GManger.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/Engine.h"
#include "platform/core/Paths.h"
#include "platform/input/InputState.h"
#include "platform/physics/Physics.h"
#include "platform/services/Advertising.h"
#include "platform/store/SaveStore.h"
#include "platform/text/RtlText.h"
#include "platform/scene/Texture.h"
#include "race/LapTimeManager.h"
#include "startup/SaveKeys.h"

namespace mt::content {
namespace {

// Adds one entry per language to both lists, in the order of texts.languages(), so one index gives
// both texts of the same language. It appends without clearing, so the lists have to be empty
// beforehand.
void SetMissionTexts(GManger& gm, const TextTable& texts) {
  for (const LanguageTexts& t : texts.languages()) {
    gm.missionCompleteStatus.push_back(t.missionComplete);
    gm.missionfailedStatus.push_back(t.missionFailed);
  }
}

/// The labels above the trucks hold a place each; more trucks than this never race.
constexpr int kLabelledPlaces = 8;

// Fills placeLabels so that index place - 1 holds the label of that place. Clearing first keeps
// those indexes right if the labels are set again.
void SetPlaceLabels(GManger& gm, const TextTable& texts, int language, const std::filesystem::path& usedIn) {
  gm.placeLabels.clear();
  for (int place = 1; place <= kLabelledPlaces; ++place) {
    // Places 1 to 3 have captions of their own, the others share one. Place 2 asks for
    // 'hud.place2'; place 5 asks for 'hud.placeN', where a caption such as '{n}th' becomes '5th'.
    const std::string key = place <= 3 ? "hud.place" + std::to_string(place) : "hud.placeN";
    std::string label = texts.Caption(language, key, usedIn);
    // The 3 is the length of '{n}'. Just the first marker is replaced, and a caption without one
    // stays as it is.
    if (const std::size_t at = label.find("{n}"); at != std::string::npos) label.replace(at, 3, std::to_string(place));
    // Shaping comes after the number is put in, so it works on the finished label.
    gm.placeLabels.push_back(language == kRightToLeftLanguage ? engine::ShapeRightToLeft(label) : label);
  }
}

// The four count captions are stored as read, with rightToLeft kept beside them. The driver's name
// and the lock-on and range captions are complete texts, so they are stored already shaped when
// the language runs right to left.
void SetCountCaptions(GManger& gm, const TextTable& texts, int language, const std::filesystem::path& usedIn) {
  gm.lapsCaption = texts.Caption(language, "hud.laps", usedIn);
  gm.checkpointsCaption = texts.Caption(language, "hud.checkpoints", usedIn);
  gm.startCheckpointsCaption = texts.Caption(language, "hud.checkpointsStart", usedIn);
  gm.killsCaption = texts.Caption(language, "hud.kills", usedIn);
  gm.rightToLeft = language == kRightToLeftLanguage;
  const std::string driver = texts.Caption(language, "hud.defaultDriver", usedIn);
  gm.defaultDriverName = gm.rightToLeft ? engine::ShapeRightToLeft(driver) : driver;
  const std::string locked = texts.Caption(language, "hud.enemyLocked", usedIn);
  gm.lockOnCaption = gm.rightToLeft ? engine::ShapeRightToLeft(locked) : locked;
  const std::string outOfRange = texts.Caption(language, "hud.outOfMissileRange", usedIn);
  gm.outOfRangeCaption = gm.rightToLeft ? engine::ShapeRightToLeft(outOfRange) : outOfRange;
}

/// The combat trucks and enemy trucks, and the burnt body a destroyed enemy shows.
void BuildArmedTrucks(GManger& gm, const std::filesystem::path& vehiclesDir) {
  CombatTruckTemplates armed = BuildCombatTruckTemplates(vehiclesDir, engine::SharedGameClips().nitroBurst);
  // armed is a local with no further use, so its lists are moved rather than copied. The
  // assignment replaces what the fields held, whereas BuildTruckTemplates appends to its lists.
  gm.combatCars = std::move(armed.player);
  gm.EnemiesList = std::move(armed.enemies);
  gm.enemyBodyTex = engine::Texture::Solid("burnt body", {0.09f, 0.08f, 0.07f, 1.0f});
}

void SetSprites(GManger& gm, const UiSprites& sprites) {
  gm.btnOrignalSprite = sprites.Find("button");
  gm.btnclickSprite = sprites.Find("buttonOn");
  gm.plyImg = sprites.avatars();
  gm.loadingimg = sprites.loading();
}

void BuildHud(engine::Scene& scene, const std::filesystem::path& dir, const TextTable& texts, GManger& gm,
              LapTimeManager& clock, AudioManager& audio) {
  const UiSprites sprites;
  SetSprites(gm, sprites);
  // Read from the store once, so the labels, the captions and the HUD files of this build all use
  // the same language.
  const int language = scene.engine().store().GetInt(keys::kLanguage);
  const RoutineHudCalls<GManger> calls(gm, audio, GameplayHudRoutines());
  SetPlaceLabels(gm, texts, language, dir);
  SetCountCaptions(gm, texts, language, dir);
  const HudContext context{scene, sprites, texts, language, calls, engine::InputState::Get().bindings()};
  // The stem names the file and also selects the rows: 'pause' builds pause.json from dir, then
  // binds the pause rows of the three managers.
  for (const std::string& stem : GameplayHudFiles())
    BindHud(stem, BuildHudFile(dir / (stem + ".json"), context), {gm, clock, audio});
}

}  // namespace

GameplayData GameplayData::In(const std::filesystem::path& dataDir) {
  return {dataDir / "levels", dataDir / "hud", dataDir / "texts", dataDir / "vehicles", dataDir / "locations.json"};
}

void BuildGameplayScene(engine::Scene& scene) { BuildGameplayScene(scene, GameplayData::In(engine::DataDir())); }

void BuildGameplayScene(engine::Scene& scene, const GameplayData& data) {
  // Declared first so that it covers the whole build and is closed when the function is left, by
  // an exception too.
  engine::Scene::Construction bracket(scene);
  // Read every file first: a bad one stops the build before anything is half made.
  const LevelTable levels = LoadLevelTable(data.levels);
  const LocationTable locations = LoadLocations(data.locations);
  const TextTable texts = TextTable::Load(data.texts);

  layers::ConfigureCollisionMatrix(scene.System<engine::PhysicsWorld>());

  // The manager, its clocks and its sound live on one object.
  engine::GameObject& managerObject = scene.CreateObject("GameManager");
  auto& gm = managerObject.AddComponent<GManger>();
  auto& clock = managerObject.AddComponent<LapTimeManager>();
  auto& audio = managerObject.AddComponent<AudioManager>();
  BuildGameplayAudio(scene, managerObject, audio, gm);
  SetMissionTexts(gm, texts);

  // One kit serves the location fields, the scenery and the level objects, so they draw on the
  // same materials. BuildLevelObjects is given the shared pointer itself, the other two a plain
  // reference.
  const std::shared_ptr<const SceneryKit> kit = MakeSceneryKit(locations);
  SetLocationFields(gm, locations, *kit);
  BuildScenery(scene, gm, locations, *kit);
  BuildCameras(scene, gm);
  // gm, clock and audio must exist by now, because the HUD tables bind widgets into all three.
  BuildHud(scene, data.hud, texts, gm, clock, audio);
  BuildTruckTemplates(gm, data.vehicles, engine::SharedGameClips().nitroBurst);
  BuildArmedTrucks(gm, data.vehicles);
  BuildLevelObjects(scene, gm, levels, kit);

  scene.CreateObject("Advertising").AddComponent<engine::Advertising>(
      engine::AdvertRequestFlags{std::string(keys::kPauseAdCall), std::string(keys::kLvlCompleteAdCall),
                                 std::string(keys::kRewardAdCall)});
}

}  // namespace mt::content
