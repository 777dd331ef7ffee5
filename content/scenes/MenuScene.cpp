/*
 * Assembles the main menu scene around one manager object that carries the menu, screens and audio
 * components. The data tables are loaded into locals, the three components are created and linked
 * to each other, and then the sound, garage, cameras, props and HUD builders fill the fields of
 * the menu and the audio. The HUD goes file by file: each is built, bound to the two menu
 * components, and then given the generated content that belongs to its stem.
 */
#include "content/scenes/MenuScene.h"

#include "audio/AudioManager.h"
#include "content/hud/HudBuilder.h"
#include "content/menu/GarageBuilder.h"
#include "content/menu/GarageCameras.h"
#include "content/menu/GarageProps.h"
#include "content/menu/LocationPictures.h"
#include "content/menu/MenuData.h"
#include "content/menu/MenuLevelLists.h"
#include "content/menu/PaintShop.h"
#include "content/menu/WeaponShop.h"
#include "content/scenes/MenuHudCalls.h"
#include "content/scenes/MenuHudFields.h"
#include "content/trucks/TruckLooks.h"
#include "menu/MainMenuManager.h"
#include "menu/MenuScreens.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/Engine.h"
#include "platform/core/Paths.h"
#include "platform/input/InputState.h"
#include "platform/services/Advertising.h"
#include "platform/store/SaveStore.h"
#include "startup/SaveKeys.h"
#include "startup/SceneIndex.h"

namespace mt::content {
namespace {

/// The menu's sound: the music loop on every track slot, the clicks, and the two sources.
void BuildMenuAudio(engine::Scene& scene, engine::GameObject& managerObject, AudioManager& audio) {
  // Each source gets a child object of its own under the manager, named after the audio field that
  // points at it.
  const engine::GameClips& clips = engine::SharedGameClips();
  auto source = [&](const char* name) -> engine::AudioSource& {
    return scene.CreateObject(name, &managerObject.transform()).AddComponent<engine::AudioSource>();
  };
  audio.audioplay = &source("audioplay");
  audio.audioeff = &source("audioeff");
  audio.BG_mainmenu = &source("BG_mainmenu");
  // Every slot holds the same loop, so a track index below kMusicTracks finds a clip whichever
  // number it is.
  audio.Music_gameply.assign(std::size_t(AudioManager::kMusicTracks), clips.music[0]);
  // A clip is picked by its position here, so one inserted in the middle would shift the index of
  // those after it.
  audio.Aclip = {clips.click, clips.shortClick, clips.tyreChange, clips.weaponPreview, clips.weaponPreview2};
}

/// Puts `sprites` on the images `prefix` + 0, 1, ... of a HUD file.
void ShowPictures(const HudFile& file, const std::string& prefix, const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
  // Numbering starts at 0 without gaps: three sprites need images prefix0, prefix1 and prefix2. An
  // empty list touches nothing, and images numbered past the last sprite keep what they had.
  for (std::size_t k = 0; k < sprites.size(); ++k) {
    const std::string name = prefix + std::to_string(k);
    auto it = file.widgets.find(name);
    // An absent widget and a widget without an Image both end as null here, so one check covers
    // the two cases.
    engine::Image* image = it == file.widgets.end() ? nullptr : it->second->GetComponent<engine::Image>();
    if (!image) throw ContentError(file.file, "has no image named '" + name + "'");
    image->sprite = sprites[k];
  }
}

/// The tyre buttons show the tyre textures themselves.
void ShowTyreSwatches(const HudFile& garage) {
  std::vector<std::shared_ptr<engine::Sprite>> swatches;
  for (const auto& tyre : TyreTextures()) swatches.push_back(engine::Sprite::Of(tyre));
  // Both rows take the same sprites in the same order, so button k stands for the same tyre in
  // each.
  ShowPictures(garage, "TyreSwatch", swatches);
  ShowPictures(garage, "CombatTyreSwatch", swatches);
}

/// What the menu reads besides its own files.
struct GameLevels {
  // These are references, not owned data: the loaded tables must outlive the struct.
  // BuildMenuSceneFrom keeps them as locals until its HUD is built.
  const LevelTable& levels;
  const std::vector<StuntCourseEntry>& stunt;
};

/// What the garage's shops read besides their HUD file.
struct ShopData {
  const MenuData& garage;
  const WeaponFile& weapons;
};

// Sets the menu's shared sprites, then runs every menu HUD file through one context. The language
// is read from the store once, so all files of one build use the same one.
void BuildHud(engine::Scene& scene, const MenuSceneData& data, const TextTable& texts, const GameLevels& levels,
              const ShopData& shops, MainMenuManager& menu, MenuScreens& screens, AudioManager& audio) {
  const UiSprites sprites;
  menu.loadscreen = sprites.loading();
  menu.btnorignalImg = sprites.Find("button");
  menu.btnclickimg = sprites.Find("buttonOn");
  menu.PlayerImg = sprites.avatars();
  const int language = scene.engine().store().GetInt(keys::kLanguage);
  const RoutineHudCalls<MainMenuManager> menuCalls(menu, audio, MenuHudRoutines());
  const RoutineHudCalls<MenuScreens> screenCalls(screens, audio, MenuScreenRoutines());
  // A single context serves all the files, so the routines of both components are joined to let a
  // control in one file reach either.
  const PairedHudCalls calls(menuCalls, screenCalls);
  const HudContext context{scene, sprites, texts, language, calls, engine::InputState::Get().bindings()};
  for (const std::string& stem : MenuHudFiles()) {
    const std::filesystem::path file = data.hud / (stem + ".json");
    const HudFile made = BuildHudFile(file, context);
    // Binding comes before the extras below, so their builders receive a menu whose fields from
    // this file are already set.
    BindMenuHud(stem, made, menu, screens);
    if (stem == "menu_modes") {
      // The level lists are also told whether the engine has the stunt scene, since this scene can
      // be built in an engine that lacks it.
      const LevelListSources sources{levels.levels, levels.stunt, scene.engine().HasScene(kSceneStunt)};
      BuildLevelLists(menu, made.widgets, file, sources, calls, sprites);
    }
    if (stem == "menu_garage") {
      ShowTyreSwatches(made);
      BuildPaintShop(scene, made, shops.garage, menu);
      BuildWeaponShop(scene, made, shops.weapons, texts, menu);
    }
    if (stem == "menu_locations") ShowPictures(made, "LocationPicture", LocationPictures());
  }
}

}  // namespace

// Only joins paths and opens nothing. The values fill the members in declaration order, and since
// all are paths, two swapped entries would still compile.
MenuSceneData MenuSceneData::In(const std::filesystem::path& dataDir) {
  return {dataDir / "levels",   dataDir / "stunt", dataDir / "hud", dataDir / "texts",
          dataDir / "vehicles", dataDir / "menu" / "garage.json", dataDir / "weapons" / "weapons.json"};
}

void BuildMenuScene(engine::Scene& scene) { BuildMenuSceneFrom(scene, MenuSceneData::In(engine::DataDir())); }

void BuildMenuSceneFrom(engine::Scene& scene, const MenuSceneData& data) {
  // The bracket needs a name: an unnamed temporary would end on this line instead of spanning the
  // build.
  engine::Scene::Construction bracket(scene);
  // Read every file first: a bad one stops the build before anything is half made.
  const LevelTable levels = LoadLevelTable(data.levels);
  const std::vector<StuntCourseEntry> stunt = LoadStuntCourses(data.stunt);
  const TextTable texts = TextTable::Load(data.texts);
  const MenuData garage = LoadMenuData(data.garage);
  const WeaponFile weapons = LoadWeapons(data.weapons);

  engine::GameObject& managerObject = scene.CreateObject("MainMenuManager");
  // The three references are used until the end of the build, so adding a later component must
  // leave the earlier ones where they are.
  auto& menu = managerObject.AddComponent<MainMenuManager>();
  auto& screens = managerObject.AddComponent<MenuScreens>();
  auto& audio = managerObject.AddComponent<AudioManager>();
  audio.gameManager = &menu;
  menu.AManager = &audio;
  BuildMenuAudio(scene, managerObject, audio);
  BuildGarage(scene, menu, garage, data.vehicles);
  BuildGarageCameras(scene, menu);
  BuildGarageProps(scene);
  // The two braced groups become GameLevels and ShopData, both referring to the locals loaded
  // above.
  BuildHud(scene, data, texts, {levels, stunt}, {garage, weapons}, menu, screens, audio);
  // The stunt scene passes the same three flag keys in the same order.
  scene.CreateObject("Advertising").AddComponent<engine::Advertising>(
      engine::AdvertRequestFlags{std::string(keys::kPauseAdCall), std::string(keys::kLvlCompleteAdCall),
                                 std::string(keys::kRewardAdCall)});
}

}  // namespace mt::content
