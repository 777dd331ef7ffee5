#pragma once
// The manager of the stunt scene: places the truck on the chosen course, dresses the location,
// applies the steering and sound settings, shows the loading banner, keeps the damage and touch
// counters, puts the truck back after a fall, ends the course as won or failed, pays the reward
// and records progress.
//
// One class, split across files by concern:
//   Stunt_gManager.cpp   construction, routine names, start routine, loading banner
//   StuntSpawn.cpp       course selection, the truck, the autopilot
//   StuntEnvironment.cpp locations and device-tier quality
//   StuntCounters.cpp    damage, touches, resets and the failed course
//   StuntFinish.cpp      the finish, progress, reward and the headlines
//   StuntHud.cpp         steering choice, pause, sound and music, adverts, rating
//   StuntLeave.cpp       restart, main menu and next course
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/Sequence.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Material.h"
#include "platform/vehicle/VehicleSettings.h"

namespace engine {
class Advertising;
class Text;
class Image;
class Toggle;
class Slider;
class Light;
class MeshRenderer;
class DrivingCamera;
class MobileButtons;
struct Sprite;
}  // namespace engine

namespace mt {

class AudioManager;
class StuntPlayer;
class StuntLevelData;
class StuntLevelBuilder;

class Stunt_gManager : public engine::Component {
 public:
  // --- Courses and the truck ------------------------------------------------------------------
  std::vector<engine::Ref<engine::GameObject>> Levels;  // every course, switched off in the scene
  /// Lays out the course the start picks (set by the scene builder).
  std::shared_ptr<StuntLevelBuilder> levelBuilder;
  int currentlevel = 0;
  std::vector<engine::ObjectTemplate> raceCars;  // by "selectedRaceCar", in the menu's order
  engine::Ref<engine::GameObject> currentvehicle;
  engine::Ref<StuntPlayer> stuntplayer;
  engine::Ref<engine::DrivingCamera> Rcam;
  engine::Ref<AudioManager> AManager;
  /// The advertising hook: full adverts and banner (adCaller), rectangle banner (rectBanner).
  engine::Ref<engine::Advertising> adCaller, rectBanner;

  // --- Counters and result --------------------------------------------------------------------
  int hit = 2;       // stunt-object touches left; one more below 0 fails the course
  int damage = 0;    // damage of this attempt
  int totalmoney = 0;
  std::vector<std::string> playerNames;
  /// The driver's name on the player panel and the result screen while the player has given none.
  std::string defaultDriverName = "Player";

  // --- HUD ------------------------------------------------------------------------------------
  engine::Ref<engine::GameObject> hitpanl, Damage;
  engine::Ref<engine::Text> hittxt, damagevalue;
  engine::Ref<engine::GameObject> LoadingScreen;
  engine::Ref<engine::Text> leveltype, levelprice;
  engine::Ref<engine::GameObject> canvas, canvasBtn, gameplyUI, PlayerUI;
  engine::Ref<engine::MobileButtons> mobileButton;
  engine::Ref<engine::Text> playerName;
  engine::Ref<engine::Image> playerImg;
  std::vector<std::shared_ptr<engine::Sprite>> plyImg;  // avatars by "playerimg"
  engine::Ref<engine::GameObject> _PauseMenu;
  std::vector<engine::Ref<engine::Image>> pausemenuImg;
  std::shared_ptr<engine::Sprite> btnclickSprite, btnOrignalSprite;
  engine::Ref<engine::Toggle> soundbtn, musicbtn;
  engine::Ref<engine::Slider> soundsld, musicsld;
  engine::Ref<engine::GameObject> raceFinishscreen, finishRewards, FinishButtons, nextRacebutton;
  engine::Ref<engine::Text> MissionStatus;
  std::vector<std::string> missionCompleteStatus, missionfailedStatus;  // per language
  engine::Ref<engine::Text> playernamefinal, Rewards, Damagevlue, totallevelmoney, cash;
  engine::Ref<engine::GameObject> rateUs, Splashscreen;

  // --- Location -------------------------------------------------------------------------------
  std::vector<std::shared_ptr<engine::Material>> skybox;  // 0 day, 1 snow, 2 desert, 3 stored, 4 night
  std::vector<std::shared_ptr<engine::Material>> Trees;
  std::vector<std::shared_ptr<engine::Texture>> treeForestTexures, treeSnowTexures, treeDesertTexures;
  std::vector<std::shared_ptr<engine::Material>> envAllFenses, envAllModles;
  std::vector<glm::vec4> mycolor;  // 0 day tint, 1 night tint
  engine::Ref<engine::MeshRenderer> Mountain;
  std::shared_ptr<engine::Material> forestMountain, snowMountain, desertMountain, RainMountain, NightMountain;
  engine::Ref<engine::GameObject> Ground_Road;  // renderer: material 0 ground, 1 road; mesh collider
  std::vector<std::shared_ptr<engine::Material>> forestGround_ForestRoad, SnowGround_ForestRoad,
      DesertGround_ForestRoad, RainGround_RainRoad, NightGround_NightRoad;
  std::vector<std::shared_ptr<engine::Material>> mats;
  std::vector<engine::Ref<engine::GameObject>> InterchangeRoad;
  std::shared_ptr<engine::Material> forestInterchangeRoad, snowInterchangeRoad, desertInterchangeRoad,
      RainInterchangeRoad, NightInterchangeRoad;
  engine::PhysicsMaterial groundphysicsMat;
  engine::Ref<engine::GameObject> Rainobj;
  engine::Ref<engine::Light> lights;
  glm::vec3 c{0.35f, 0.4f, 0.7f};  // night light colour

  Stunt_gManager();

  void Start() override;
  void Update() override;

  // Start.
  void SpawnTrucks();
  engine::Sequence SetLevel();
  void SetEnv();
  void Quality();
  /// The record of the course being played; nullptr (logged) when the saved index selects none.
  StuntLevelData* CurrentLevelData() const;
  /// Gives the player the truck's controls or takes them away.
  void SetTruckControl(bool on);
  /// The name the player drives under: the saved one, or the default while none is given.
  std::string DriverName() const;

  // Counters.
  void Damage_Set(int i);
  void HideDamagePnl();
  void Hitcheck(int i);
  void CarRest();
  void missionLose();
  void missionFailed();

  // Finish.
  engine::Sequence FinishRace(std::string playername);
  void ActiveFinishBtn();
  void Lang_localization_MissionComp();
  void Lang_localization_MissionFailed();

  // HUD.
  void SetController();
  void controllerSetting(int i);
  void ChangeSprite(int Sprite);
  void PauseGame();
  void ResumeGame();
  void SoundBtn();
  void Music_Btn();
  void Ratenow();
  void RewardCoins(int i);
  void HideBanner();
  void nativead();
  void hidebanner();

  // Leaving.
  void LoadLevel(const std::string& SceneName);
  void MainMenu(const std::string& SceneName);
  void nextLevel();

 private:
  /// Puts the truck back on the course's start pose (the second step of a reset).
  void PutBackAtStart();
  /// Gives the controls back (the last step of a reset).
  void ReturnControls();
  /// Routines that timers and the scene's buttons call by name; run by the constructor.
  void DefineRoutines();
  /// The control type the HUD last showed controls for; unset before the first frame.
  std::optional<engine::ControlType> shownControlType_;
  /// The course has ended, won or failed: a later finish or failure changes nothing.
  bool ended_ = false;
};

}  // namespace mt
