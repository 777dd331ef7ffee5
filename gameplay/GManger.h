#pragma once
// The manager of the gameplay scene (race, combat and xtreme events): the event start, the
// trucks, the location, the driving HUD, the ranking, the finish and the rewards.
//
// One class, split across files by concern:
//   GManger.cpp              construction, routine names, per-frame and late-frame hooks
//   GMangerStart.cpp         start routine, loading screen, controller prompt, intro, lights, level types
//   GMangerSpawn.cpp         spawning, freezing opponents, delayed object routines
//   GMangerEnvironment.cpp   locations, mud, device-tier quality
//   GMangerHud.cpp           controls: steering, gears, nitro, pause, sound, back view, adverts
//   GMangerFinish.cpp        ranking, finish, payout, unlocks, result buttons, analytics
//   GMangerClock.cpp         lap bookkeeping
//   GMangerRaceReports.cpp   what the trucks and clocks read and report (RaceEvents,
//                            CombatEvents) and the HUD their reports change (RaceHud)
//
// The race and combat actors know the manager only through those interfaces.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "combat/CombatEvents.h"
#include "combat/CombatHud.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/Sequence.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Material.h"
#include "platform/vehicle/VehicleSettings.h"
#include "race/RaceHud.h"

namespace engine {
class Advertising;
class Text;
class Image;
class Button;
class Toggle;
class Slider;
class Camera;
class Light;
class MeshRenderer;
class AudioSource;
class DrivingCamera;
class MobileButtons;
class SmoothFollow;
class RtlText;
struct Sprite;
struct AudioClip;
}  // namespace engine

namespace mt {

class LevelData;
class LevelBuilder;
class LapTimeManager;
class AudioManager;
class PlayerRace_Manager;
class EnemyRace_Manager;
class CarPositioning;
class PlayerManager;
class EnemyManager;

class CameraShake;

class GManger : public ArmedEvents, public RaceHud, public CombatHud {
 public:
  // --- Levels and mode (start) ----------------------------------------------------------------
  std::vector<engine::Ref<engine::GameObject>> Levels;            // race and combat levels 0..56
  std::vector<engine::Ref<engine::GameObject>> XtrememodeLevels;  // xtreme levels
  /// Lays out the level the start picks (set by the scene builder).
  std::shared_ptr<LevelBuilder> levelBuilder;
  int currentlevel = 0;
  int Xtremelevel = 0;
  int enemies = 0;
  bool Combatmode = false, Racemode = false, Checkpointmode = false, survival = false;
  bool Startcam = false;
  float rotator = 90.0f;
  float modifiedrotator = 360.0f;
  engine::Ref<LapTimeManager> lapTime_manager;
  engine::Ref<AudioManager> AManager;
  engine::Ref<engine::DrivingCamera> Rcam;
  engine::Ref<CameraShake> cameraShake;  // on the driving view; blasts near the player shake it
  engine::Ref<engine::GameObject> animcam;  // intro camera with a SmoothFollow
  engine::Ref<engine::GameObject> currentvehicle;
  engine::Ref<PlayerRace_Manager> racemanager;
  std::vector<engine::Ref<engine::GameObject>> Totalenemy;

  // Start HUD.
  engine::Ref<engine::GameObject> LoadingScreen;
  std::vector<std::shared_ptr<engine::Sprite>> loadingimg;  // loading pictures: 0 race, 1 combat
  engine::Ref<engine::Image> loadingImage;                   // the picture on LoadingScreen
  engine::Ref<engine::Text> leveltype, levelprice;
  engine::Ref<engine::GameObject> setcontroller;  // controller prompt panel
  engine::Ref<engine::GameObject> canvasBtn;      // on-screen driving buttons layer
  engine::Ref<engine::GameObject> go;             // the "go" label
  engine::Ref<engine::GameObject> PlayerUI;
  engine::Ref<engine::Text> playerName;
  engine::Ref<engine::GameObject> checkpoint_pnl, checkpoint, Lappnl, Nospnl, checkpoints_obj;
  engine::Ref<engine::Text> checkpoints;  // "Check Points :0/6"
  engine::Ref<engine::Text> Laps;         // "Laps:1/3"
  engine::Ref<engine::Slider> carNos;     // nitro charges
  engine::Ref<engine::Image> playerImg;
  std::vector<std::shared_ptr<engine::Sprite>> plyImg;  // avatars by "playerimg"
  /// The back-view camera toggle, shown at start on devices with more than 1024 MB.
  engine::Ref<engine::Toggle> backviewcam;
  engine::Ref<engine::GameObject> backViewcam;

  // --- Spawning -------------------------------------------------------------------------------
  std::vector<engine::ObjectTemplate> raceCars;       // by "selectedRaceCar"
  std::vector<engine::ObjectTemplate> enemyRaceCars;  // by opponent slot
  engine::Ref<EnemyRace_Manager> enemyracemanager;    // the opponent spawned last
  float playerCameraDistance = 9.0f;
  int carNumber = 0;
  engine::Ref<engine::GameObject> enemydestroyedpannel;

  // --- Combat ---------------------------------------------------------------------------------
  std::vector<engine::ObjectTemplate> combatCars;   // by "selectedCombatCar"
  std::vector<engine::ObjectTemplate> EnemiesList;  // combat opponents, by slot
  /// The player's combat truck; the same truck is racemanager too (an armed truck races).
  engine::Ref<PlayerManager> playermanager;
  engine::Ref<EnemyManager> enemymanager;  // the combat opponent spawned last
  /// The single target enemy of a target level.
  engine::Ref<engine::GameObject> TempCurrentEnemies1;
  // The combat HUD: the player's health, the kill count, the weapon buttons and their counts.
  engine::Ref<engine::GameObject> playerhealth, Healthpnl, Firetag, gunhand, WeaponsButton;
  engine::Ref<engine::Text> enemykilled, _missile, autoGunBullets, manualgunbullets, barrelBullets;
  engine::Ref<engine::Button> missile, autogun, manualgun, barrelGun, guidedMissile_Button, Sheild;
  engine::Ref<engine::Slider> carshield;
  engine::Ref<engine::Image> playerHealthBar;  // the filled bar inside playerhealth
  engine::Ref<engine::Text> alertText;         // the alert line over the HUD
  engine::Ref<engine::Image> Aimui;            // the automatic gun's lock-on gauge (filled image)
  engine::Ref<engine::Text> Aimuitxt;          // the line under the gauge ("enemy locked")
  /// The blast a player's missile makes where it lands.
  std::shared_ptr<engine::AudioClip> missileBlastClip;
  /// The kills label, with {n} for the enemies destroyed.
  std::string killsCaption = "Kill ={n}";
  /// The line under the full lock-on gauge and the guided launcher's alert in the player's
  /// language, shaped when it reads right to left; empty leaves the weapons' English.
  std::string lockOnCaption, outOfRangeCaption;
  /// The burnt body a destroyed enemy truck shows.
  std::shared_ptr<engine::Texture> enemyBodyTex;

  // --- Location -------------------------------------------------------------------------------
  engine::Ref<engine::MeshRenderer> Mountain;
  engine::Ref<engine::GameObject> Ground_Road;  // renderer: material 0 ground, 1 road; mesh collider
  std::vector<engine::Ref<engine::GameObject>> InterchangeRoad;
  std::vector<std::shared_ptr<engine::Material>> Trees;
  std::vector<std::shared_ptr<engine::Texture>> treeForestTexures, treeSnowTexures, treeDesertTexures;
  std::vector<std::shared_ptr<engine::Material>> envAllFenses, envAllModles;
  std::vector<glm::vec4> mycolor;  // 0 day tint, 1 night tint, 4 ramp tint by day
  std::vector<std::shared_ptr<engine::Material>> forestGround_ForestRoad, SnowGround_ForestRoad,
      DesertGround_ForestRoad, RainGround_RainRoad, NightGround_NightRoad;  // ground, road
  std::shared_ptr<engine::Material> forestMountain, snowMountain, desertMountain, RainMountain, NightMountain;
  std::shared_ptr<engine::Material> forestInterchangeRoad, snowInterchangeRoad, desertInterchangeRoad,
      RainInterchangeRoad, NightInterchangeRoad;
  std::vector<std::shared_ptr<engine::Texture>> ground;  // mountain texture: 0 race/combat, 1 xtreme
  std::shared_ptr<engine::Material> mountainJump;
  engine::PhysicsMaterial groundphysicsMat;
  std::vector<std::shared_ptr<engine::Material>> skybox;
  std::vector<std::shared_ptr<engine::Material>> mats;
  engine::Ref<engine::Light> lights;
  glm::vec3 c{0.35f, 0.4f, 0.7f};  // night light colour
  engine::Ref<engine::GameObject> snowobj, Dust, Rainobj;
  std::shared_ptr<engine::Texture> carMud, tireMud;

  // --- Driving HUD ----------------------------------------------------------------------------
  engine::Ref<engine::GameObject> canvas, gameplyUI, _PauseMenu, Gears, ReverseTxt;
  engine::Ref<engine::Button> Nos;
  engine::Ref<engine::MobileButtons> mobileButton;
  engine::Ref<engine::GameObject> nosHand, Nostexttag, SpeedEffect, nosEffect, finishimg;
  std::vector<engine::Ref<engine::Image>> pausemenuImg;
  std::shared_ptr<engine::Sprite> btnclickSprite, btnOrignalSprite;
  engine::Ref<engine::Toggle> soundbtn, musicbtn;
  engine::Ref<engine::Slider> soundsld, musicsld;
  engine::Ref<engine::AudioSource> playermissileSound;
  bool Noson = false;  // a nitro burn runs (set by the player's truck)
  /// The advertising hook of the scene (banners, full-screen and rewarded requests), found at start.
  engine::Ref<engine::Advertising> adverts;

  // --- Ranking, finish and rewards ------------------------------------------------------------
  std::vector<engine::Ref<CarPositioning>> CarPositioningScript;
  bool calculatePositions = false;
  int Position = 0;
  /// Each tracker's CarPos as the ranking last read it: a destroyed truck keeps counting with it.
  std::vector<int> rankedCarPos;
  engine::Ref<engine::Text> playerUi_Value;
  engine::Ref<engine::Text> PositionCaption;  // "Position", beside playerUi_Value
  engine::Ref<engine::GameObject> raceFinishscreen, finishRewards, FinishButtons, nextRacebutton, SkipButton,
      _missionlose;
  engine::Ref<engine::Text> playerPositionTxt, playernamefinal, missionEndDetails;
  std::vector<engine::Ref<engine::Text>> MinuteBox;  // element 0 shows the final time
  engine::Ref<engine::Text> MissionStatus;
  std::vector<std::string> missionCompleteStatus, missionfailedStatus;  // per language
  /// The labels above the trucks for places 1, 2, ... in the player's language, ready to draw
  /// (right-to-left ones already shaped); a place past the list shows its bare number.
  std::vector<std::string> placeLabels;
  /// The lap and checkpoint labels in the player's language, with {n} for the lap or the
  /// checkpoints passed and {of} for how many there are.
  std::string lapsCaption = "Laps:{n}/{of}";
  std::string checkpointsCaption = "Check Points: {n}/{of}";
  std::string startCheckpointsCaption = "Check Points :{n}/{of}";
  /// The player's language reads right to left: labels filled in at run time are shaped.
  bool rightToLeft = false;
  /// The driver's name on the HUD and the result screen while the player has given none.
  std::string defaultDriverName = "Player";
  std::vector<engine::Ref<engine::GameObject>> Racestar;
  engine::Ref<engine::Text> cash, racePriceValue, skillPriceValue, totallevelmoney, trackText, modetext;
  engine::Ref<engine::GameObject> itemsUnlocked, rateUs, splashScreen, Xtrememodeunlock, unLockTruck,
      unlock_2Racecar, Finallapcheck;
  int totalmoney = 0;
  int _bestLapid = 0;

  GManger();

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  // Start (event start and level types).
  engine::Sequence RecontinueGame();
  engine::Sequence ControllerCheck();
  void DefaultControllerSet();
  void SetCam();
  engine::Sequence waitandrun();
  void checkleveltype();
  void EnemyWeaponsOn();
  /// The level record of the event: the xtreme level's in xtreme mode, else Levels[currentlevel].
  LevelData* CurrentLevelData() const;
  /// Level selection (the first step of spawning): activates the saved level, has the level
  /// builder lay it out, copies its flags.
  void SelectLevel();
  /// The player truck's camera pivot that the intro turns; nullptr when the truck has none.
  engine::GameObject* CameraPivot() const;
  /// Puts the intro camera at the level record's camera pose.
  void PlaceIntroCamera();
  /// Switches the player's control of its truck and every opponent's control on or off.
  void SetTrucksControl(bool on);

  // Spawning.
  void SpawnTrucks();
  void FreezeEnemyPosRaceMode() override;
  void Enemydestroy() override;
  void enemyDestroypannel();
  engine::Sequence unHide_weapon(engine::Ref<engine::GameObject> weaPon) override;
  engine::Sequence UnhideObject(engine::Ref<engine::GameObject> Obj) override;
  engine::Sequence destroybarrel(engine::Ref<engine::GameObject> weaPon) override;

  // Combat.
  /// Spawns combat opponent slot `slot`; false (logged) when the slot cannot be spawned.
  bool SpawnCombatOpponent(std::size_t slot);
  /// Spawns the player's combat truck with the saved loadout.
  void SpawnCombatPlayer(const LevelData& level);
  /// The combat weapon set-up at the green light: the player's weapons from the saved loadout,
  /// the enemies' health panels.
  void CheckEnemyAndPlayer();
  /// Shows the health bar over every enemy truck.
  void ShowEnemyHealthBars();
  /// A target level at the green light: the guns go on the target, its health bar shows.
  void AimAtTarget();
  /// The target of a target level is down: the event is won (6 seconds after the kill).
  void MissionComplete();
  /// Stops the player's automatic fire and hides its flash (the event is over).
  void StopPlayerAutoFire();
  /// The automatic-gun button: switches automatic fire on or off.
  void AutoFireOn();
  /// The shield button: puts the shield bubble up and shows its slider.
  void SheildOn();
  /// The missile buttons: one plain missile; one guided missile at the target.
  void missileFire();
  void GuidedMissile();
  /// The turret's and the barrel gun's fire buttons held and let go.
  void gunFire();
  void stopfire();
  void BarrelFire();
  void Barrelstop();
  /// A click on a fire button: a short burst, let go by itself.
  void GunBurst();
  void BarrelBurst();
  /// Survival: enemy slot `car` comes back a second later.
  void SetdestroycarNumber(int car);
  void RespawnMethod();
  void SpownEnemySurvialCar(int carNumber);

  // Location.
  void SetEnv();
  void RemoveMudTexture();
  void QualityCheckSettings();

  // Driving HUD.
  void SetController();
  void controllerSetting(int i);
  void ChangeSprite(int Sprite);
  void checkgear();
  void Autogear();
  void ManualGear();
  void Onnitro();
  void TurnOffNitro();
  void CarResetBtn();
  void PauseGame();
  void ResumeGame();
  void SoundBtn();
  void Music_Btn();
  void CheckSound();
  void CheckNosGuide();
  void backViewCam();
  void HideBanner();
  void nativead();
  void hidebanner();
  /// Per frame: eases the driving camera's follow distance out during a nitro burn and back after.
  void UpdateNitroCameraDistance();
  /// Shows the on-screen driving buttons, the nitro button and its hint exactly while the
  /// control type is on-screen (chosen in the pause menu, or a finger touched the screen).
  void ApplyControlType();

  // Ranking, finish and rewards.
  void CarPosSet();
  /// Late in every frame while calculatePositions is set: ranks the trucks by markers passed.
  void UpdatePositions();
  engine::Sequence FinishRace(int pos, std::string playername, engine::Ref<engine::GameObject> vehicle,
                              std::string Finaltime) override;
  /// The combat result for the player's place (the combat half of the finish sequence).
  void FinishCombat(int place, const std::string& finalTime);
  void CheckRaceCashPrice(int lvl, int skill);
  void CheckCash();
  void ActiveFinishBtn();
  void UnlockItems();
  void showXtremepanel();
  void HideXtremepanel();
  void UnlockTruck();
  void Hidecarunlockpnl();
  void RateUs();
  void Ratenow();
  void RewardCoins(int i);
  void Lang_localization_MissionComp();
  void Lang_localization_MissionFailed();
  void finalLapcheck() override;
  /// Takes the "FINAL LAP" banner down again.
  void HideFinalLap();
  void missionLose() override;
  void missionFailed() override;
  void CombatLevelFinish() override;
  void NextLevel();
  void Skip(const std::string& SceneName);
  void LoadLevel(const std::string& SceneName);
  void MainMenu(const std::string& SceneName);
  void Set_Analytics();

  // Lap bookkeeping.
  void BestTime(int lap) override;
  void ResetTime();

  // What the race and combat actors read of the event.
  int RaceLevelIndex() const override;
  bool XtremeEvent() const override;
  std::optional<RaceLevel> CurrentRaceLevel() const override;
  LapTimeManager* Clocks() const override;
  bool SurvivalEvent() const override { return survival; }
  std::shared_ptr<engine::Texture> CarMud() const override;
  std::shared_ptr<engine::Texture> TireMud() const override;
  RaceHud& hud() override { return *this; }
  void SetOffMine(engine::Component& truck, engine::GameObject& mine) override;

  // What the armed trucks read of the event and report.
  std::span<const engine::Ref<engine::GameObject>> LivingEnemies() const override { return Totalenemy; }
  std::shared_ptr<engine::Texture> EnemyBodyTex() const override { return enemyBodyTex; }
  CombatHud& combatHud() override { return *this; }
  void FreezeEnemyPosEnemyMode() override;
  void RemoveEnemy(const engine::GameObject& enemy) override;
  int CountEnemyDown() override;
  void PlayMissileSound() override;
  void playmissileAgain() override;
  /// The missile blast's sound once more, as it rolls back off the hills.
  void MissileEcho();

  // The combat HUD as the armed trucks' reports change it.
  void ShowPlayerHealth(float fill, HealthColour colour) override;
  void ShowShieldSlider(bool shown) override;
  void SetShieldSliderMax(float seconds) override;
  void SetShieldSliderValue(float seconds) override;
  void ShowAlert(std::string text) override;
  void ShowBarrelGunBullets(int bullets) override;
  void ShowAutoGunBullets(int bullets) override;
  void ShowManualGunBullets(int bullets) override;
  void ShowMissiles(int missiles) override;
  void ShowAutogunReady() override;
  void ShowAutogunStopped() override;
  void ShowGuidedMissileReady() override;
  void ShowKills(int kills) override;
  float LockOnGauge() const override;
  void SetLockOnGauge(float fill) override;
  void ShowLockOnText(std::string text) override;

  // The driving HUD as the trucks' reports change it.
  void ShowLaps(int lap, int laps) override;
  void ShowCheckpoints(int passed, int checkpoints) override;
  void ShowStartCheckpoints(int passed, int checkpoints) override;
  void ShowFinishSign() override;
  std::optional<float> NitroGauge() const override;
  void SetNitroGauge(float charges) override;
  void EnableNitroButton(bool usable) override;
  void ShowNitroSign(bool shown) override;
  void ShowNitroHint(bool shown) override;
  void NitroBurnStarts(std::shared_ptr<engine::AudioClip> sound) override;
  void NitroBurnStep(bool speedLines) override;
  void NitroBurnEnds(bool chargesLeft) override;

 private:
  /// `caption` with {n} and {of} filled in, shaped when the language reads right to left.
  std::string FillCaption(std::string caption, int n, int of) const;
  /// The control type the HUD last showed controls for; unset before the first frame.
  std::optional<engine::ControlType> shownControlType_;
  /// Names the HUD and finish routines that timers and scene buttons call; run by the constructor.
  void DefineHudAndFinishRoutines();
  /// The slot each combat opponent was spawned for, so a survival respawn brings back the same.
  std::vector<std::pair<engine::Ref<engine::GameObject>, int>> enemySlots_;
};

}  // namespace mt
