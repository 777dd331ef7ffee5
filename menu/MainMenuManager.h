#pragma once
// The manager of the main menu and garage (scene 1): the first-run defaults, the garage with its
// race and combat trucks and their saved look, the choice of mode, race group, level and
// location, and the load of the event.
//
// One class, split across files by concern:
//   MainMenuManager.cpp     construction, routine names, the start-up sequence
//   MainMenuFirstRun.cpp    first-run defaults and markers (init)
//   MainMenuLook.cpp        the saved colour, decal and tyre put onto the trucks' materials
//   MainMenuGarage.cpp      truck browsing, details, purchase and choice
//   MainMenuLevels.cpp      level locks, counters, bars and mode locks at start
//   MainMenuModes.cpp       mode, race group and level choice, back-button routing
//   MainMenuLocations.cpp   locations, the scene load and auto-play
//   MainMenuPaint.cpp       palette colours, decals and the colour picker's target
//   MainMenuTyres.cpp       tyre preview, purchase and choice
//   MainMenuWeapons.cpp     the weapon shop: loadout, purchase, ammunition, shield
//   MainMenuWeaponModels.cpp the weapon models on the garage's combat truck, their sparks
//                           and sounds, and the simpler per-weapon previews
//   MainMenuSettings.cpp    sound and music switches, clicks, controls, language, camera shake
//   MainMenuProfile.cpp     the player's name and picture, the links, quit, the hooks
//   MainMenuCamera.cpp      the garage camera moves, the orbit camera, the ramp's turn
//   MainMenuDesktop.cpp     the desktop's screen, pad and rumble settings
//   MainMenuRebind.cpp      rebinding the keys and pad controls of every action
//
// Every widget and list is set on the scene by its builder; a routine that meets a missing one
// skips it (with a developer warning) and never crashes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "menu/MenuRecords.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "platform/scene/Renderers.h"
#include "platform/input/Actions.h"
#include "platform/scene/Texture.h"
#include "platform/services/Advertising.h"
#include "platform/ui/Widgets.h"

namespace mt {

class AudioManager;
class RG_RotateAround;

class MainMenuManager : public engine::Component {
 public:
  // Garage (trucks and their look).
  std::vector<PlayerPro> playerDetails;
  std::vector<CombatPlayerPro> combatPlayerPro;
  int raceCar = 0;
  int combatCar = 0;
  std::vector<glm::vec4> bodypaint;    // entry 0 becomes the shown truck's own colour
  std::vector<glm::vec4> samplecolor;  // entry 0 tints the plain decal
  std::shared_ptr<engine::Material> decalcolor;  // its colour tints every other decal
  std::vector<std::shared_ptr<engine::Texture>> RaceModeTyreTex;
  std::vector<engine::Ref<engine::GameObject>> TyreLock, TyreSelectedTic;
  engine::Ref<engine::GameObject> TyreUnlockBtn;
  std::vector<engine::Ref<engine::GameObject>> combat_TyreLock, combat_TyreSelectedTic;
  engine::Ref<engine::GameObject> combat_TyreUnlockBtn;
  engine::Ref<engine::Image> firstcolor, combatfirstcolor;
  engine::Ref<engine::Text> storeCash;
  engine::Ref<engine::Text> playernameui;
  engine::Ref<engine::InputField> namePlayer;
  std::vector<engine::Ref<engine::GameObject>> UI_panels;
  bool ManualGun = false, barrelselect = false, AutoGun = false, Launcherbool = false, GUIDEDLauncher = false;

  // Truck details and purchase.
  engine::Ref<engine::Image> topSpeed, Acc, Handle, Braking;
  engine::Ref<engine::Text> pricetxt;
  engine::Ref<engine::GameObject> raceCarPriceimg, raceplayBtn, raceBuyBtn, TyreUpgrade_Btn;
  std::vector<engine::Ref<engine::GameObject>> raceRaceSelect_unlockBtn;  // 0 owned, 1 locked
  engine::Ref<engine::GameObject> combatplayBtn, combatcarBuyBtn, weapon, lockimg;
  std::vector<engine::Ref<engine::GameObject>> combatCarSelect_unlockBtn;
  engine::Ref<engine::GameObject> cashAlert, upGrade;
  bool isShowing = false;

  // Level lists and progress.
  std::vector<RacelStartEndlevel> raceModeFinishPoint;
  std::vector<RaceModeLaps> racemodeLaps;
  std::vector<RaceModeCheckpoints> raceModeCheckpoints;
  std::vector<CombatModeLevels> combatmodes;
  std::vector<Stuntmodelevels> stuntmodes;
  std::vector<XtremeLevels> xtremelevels;
  std::vector<XtremeQualify> xtremequalify;
  int raceStartFinish = 0, raceLapsMode = 0, raceCheckMode = 0, combatmodelevels = 0, checkcombatlevel = 0,
      stuntlevels = 0, xtremeracelvl = 0, xtremequalifylvl = 0;
  engine::Ref<engine::Text> raceCircuitlevelcomplete, racelaplevelcomplete, racecheckpointlevelcomplete;
  engine::Ref<engine::Slider> racePercentSld, combatpercentsld, stuntpercentsld, xtremepercentsld;
  engine::Ref<engine::Text> racelvlpercent, combatlvlpercent, stuntlvlpercent, xtremelvlpercent;

  // Modes.
  engine::Ref<engine::Button> RaceBtn, combatlvlBtn, xtremeBtn;
  engine::Ref<engine::GameObject> RacelvlcheckBtn, combatlvlcheckBtn, xtremelvlcheckBtn;
  engine::Ref<engine::GameObject> racemodeunlock, combatmodeunlock, combatlockpnl;
  std::vector<engine::Ref<engine::Image>> raceModeBtn;  // the group buttons: 0 sprint, 1 laps, 2 checkpoints
  std::vector<engine::Ref<engine::GameObject>> raceModes;  // their level panels
  bool Racemodelevelcompletedbtn = false;
  std::vector<engine::Ref<engine::GameObject>> UI_garageBackBTN;   // 0 race, 1 combat, 2 stunt, 3 xtreme
  std::vector<engine::Ref<engine::GameObject>> UI_locationBackBTN; // 0 race and stunt, 1 combat, 2 xtreme

  // Locations and loading.
  std::vector<engine::Ref<engine::GameObject>> locationsLock;
  std::vector<int> locationprice;
  engine::Ref<engine::Image> Loadimg;
  std::vector<std::shared_ptr<engine::Sprite>> loadscreen;  // 0 races and xtreme, 1 combat and stunt
  int autoplaycounter = 0;
  engine::Ref<AudioManager> AManager;

  // Paint, decals and tyres.
  int colorPrice = 0;                // any locked palette colour
  int stickerprice = 0;              // any locked decal
  std::vector<int> TyrePrice;        // per tyre index, shared by both garages
  int selectedcolor = 0;             // the swatch pressed last: the one a purchase buys
  int selectedsticker = 0;           // the decal pressed last
  int Raceselected_lockTyre = 0;     // the locked tyre pressed last, either garage
  int Raceselectedtyre = 0;          // the tyre chosen last, either garage
  engine::Ref<engine::MeshRenderer> colorindicator;  // its material is the one the picker paints
  engine::Ref<engine::GameObject> colorpicker;
  engine::Ref<engine::Text> colorPriceText, combatcolorPriceText, stickeropriceText, combatstickeropriceText;
  engine::Ref<engine::Text> price, tyreprice;  // the tyre price, race and combat
  engine::Ref<engine::GameObject> ColorBuyBtn_RaceMode, ColorBuyBtn_combatMode, StickerBuyBtn, StickerBuyBtn_combat;
  engine::Ref<engine::GameObject> colorbtn, combatcolorBtn, colorbtnOff, combatcolorBtnOff, colorcross;
  engine::Ref<engine::GameObject> Decalpanel, DecalpanelCombat;
  std::vector<engine::Ref<engine::GameObject>> decalNextBtn;  // 0 race, 1 combat

  // The weapon shop.
  std::vector<WeaponSpecification> weaponspecification;  // weapon index order
  std::vector<engine::Ref<engine::Text>> WeaponStats;  // 0 rounds, 1 fire rate, 2 range, 3 damage, 4 name
  std::vector<engine::Ref<engine::Text>> weaponprice;  // price labels by weapon index (1..4 used)
  engine::Ref<engine::Text> weapon_Alert;              // the panel's hint line
  std::vector<std::string> weapon_Alert_Localization_unlock, weapon_Alert_Localization_extraAmmo;  // per language
  int Ammo_Price = 0;
  engine::Ref<engine::Text> Ammo_PriceTxt;
  engine::Ref<engine::GameObject> UnLockBtn, weaponselectbtn, ammoUpgradeBTN;
  engine::Ref<engine::GameObject> gunspark;  // the menu's own muzzle flash, moved to the weapon shown
  // Settings panel: sound, music, controls, language.
  engine::Ref<engine::Toggle> soundbtn, MusicBtn;
  engine::Ref<engine::Slider> soundSlider, MusicSlider;
  std::vector<engine::Ref<engine::Image>> graphicBtnImg;  // 4, 5, 6: the three control buttons
  std::shared_ptr<engine::Sprite> btnorignalImg, btnclickimg;
  std::vector<engine::Ref<engine::Image>> languageBtnImg;  // one per language, the chosen one marked
  engine::Ref<engine::Toggle> cameraShakeToggle;           // on: explosions shake the driving view

  // Profile: the name the player types in namePlayer, the picture, the links.
  engine::Ref<engine::GameObject> playernameError, playerProfile, PrivacyPolicy;
  std::vector<std::shared_ptr<engine::Sprite>> PlayerImg;
  engine::Ref<engine::Image> Player_Img, FrameImg;
  engine::Ref<engine::Advertising> adcaller;

  // Garage camera.
  engine::Ref<engine::GameObject> Camera, CamTouchRotateRef;
  engine::Ref<engine::GameObject> CamMainPos, TyrePos, paint;  // the views' places
  std::vector<engine::Ref<engine::GameObject>> Campos_weapon;  // one per weapon view
  bool CamMove = false;
  int camAnim = 0;
  engine::Ref<engine::GameObject> rampRot;  // carries the ramp's RampRotation

  // Desktop settings: screen, pad, rumble and the bindings of every action.
  std::vector<engine::Ref<engine::Image>> displayModeBtn;  // window, full screen, borderless
  std::vector<engine::Ref<engine::Image>> frameCapBtn;     // off, 30, 60, 120, 144, the display's
  std::vector<engine::Ref<engine::Image>> qualityBtn;      // low, medium, high
  engine::Ref<engine::Toggle> vsyncToggle, rumbleToggle;
  engine::Ref<engine::Text> resolutionText, uiScaleText, deadZoneText;
  std::vector<engine::Ref<engine::Text>> keyBindingText, padBindingText;  // by action
  engine::Ref<engine::GameObject> rebindPrompt, rebindConflict;

  MainMenuManager();

  /// The start-up sequence.
  void Start() override;
  void QualityCheckSettings();
  void init();

  // First run and the saved look (MainMenuFirstRun.cpp, MainMenuLook.cpp).
  void firstTyreUnLock();
  void firstTyreUnLockCombatCars();
  void Racemode_color_Decal_checkongameplay();
  void combatmode_color_Decal_checkongameplay();
  void Set_RaceModeTrucks();
  void Set_combatModeTrucks();
  void Set_Selected_RaceCarColor();
  void Set_Selected_combatColor();
  void Set_Selected_RaceDecal();
  void Set_Selected_combatDecal();
  void lockerStatusCheck();
  void locker_CombatTyrCheck();
  void SetUIPanels();

  // Garage (MainMenuGarage.cpp).
  void SelectNextCar();
  void SelectBackCar();
  void NextCombatCar();
  void BackComabatCar();
  void RaceCarDetails();
  void CombatCarDetails();
  void checkRaceCarLock();
  void RaceBuybtnClick();
  void CombatBuybtnClick();
  void HideCashalert();
  void CarSelected();
  void CombatCarSelected();
  void CarUpgrade();

  // Progress and mode locks at start (MainMenuLevels.cpp).
  void CheckRaceLevels_Vehicles();
  void CheckCombatlvllock();

  // Modes, groups and levels (MainMenuModes.cpp).
  void RaceModeSelection();
  void CombatModeSelection();
  void XtremeModeSelection();
  void StuntModeSelection();
  void SprintMode();
  void LapMode();
  void CheckPoint();
  void setlevel(int level);
  void setxtremelevel(int level);
  void Xtrememode(const std::string& word);
  void Circuitracelevelcompleted();
  void lapracelevelcompleted();
  void CheckPointRacelevelCompleted();
  void RaceModeBackbtnclick();
  void levelBtnClick_GaragenBackBTnON(int ignored);
  void playBtnClick_locationBackBTnON(int ignored);
  void HideCombatlvllock();
  void HideCombattag();
  void xtrememodecheck();
  void combatmodecheck();

  // Locations and loading (MainMenuLocations.cpp).
  void suburb();
  void Snow(int location);
  void Desert();
  void autumn();
  void Rain();
  void Night();
  void Unlock_Location(int location);
  void LoadScene();
  void autocounter(int group);
  void Autoplay();
  void CancelAutoPlay();
  void StartFinishPoint();

  // Paint and decals (MainMenuPaint.cpp).
  void truckpaint(int k);
  void Combattruckpaint(int k);
  void UnLockColor();
  void UnLock_combatColor();
  void Truckpaintmat();
  void CombatTruckpaintmat();
  void truckdecal(int k);
  void Combattruckdecal(int k);
  void UnLockDecal();
  void UnLock_combatdecal();
  void Truckdecalmat();
  void CombatTruckdecalmat();
  void RaceColorpickerON();
  void RaceColorpickerOff();
  void CombatsRaceColorpickerON();
  void CombatsRaceColorpickerOff();

  // Tyres (MainMenuTyres.cpp).
  void ChangeTyreMat(int k);
  void Change_Combat_TyreMat(int k);
  void UnLockRaceTyre();
  void UnLockcombatTyre();
  /// Puts the saved tyre back on the shown truck of the current mode (undoes a preview).
  void Set_Selected_RaceTyre_tex();

  // The weapon shop (MainMenuWeapons.cpp, MainMenuWeaponModels.cpp).
  void DefualtWeapon();
  void Checkweapon();
  /// Previews weapon `w` on the shown combat truck; equips it at once when it is owned.
  void WeaponBtn(int w);
  /// Equips the weapon last previewed.
  void WeaponActive();
  void UnLock_Weapon();
  void AmmoAdd();
  void CarShield();
  void Weaponcheck();
  void reFresh_Localization_weapon();
  void ManualGun_Selection();
  void BarrelGun_Selection();
  void AutoGunSelection();
  void Launcher_Selection();
  void GuidedLauncher_Selection();
  /// Flashes a muzzle effect and hides it again 0.6 s later.
  engine::Sequence HideGunSpark(engine::Ref<engine::GameObject> spark);
  void StopGunspark();
  /// The garage turns to the combat trucks (for the weapon shop) and back to the race trucks.
  void ShowCombatGarage();
  void ShowRaceGarage();
  // Settings (MainMenuSettings.cpp).
  void CheckSound();
  void SetController();
  void SoundBtn();
  void Music_Btn();
  void ButtonclickSound();
  void Smallclip_Sound();
  void controllerSetting(int control);
  void ChangeSprite(int entry);
  void SetLanguage(int language);
  /// Saves the camera shake toggle's state at once; events read it when they load.
  void CameraShakeSwitched();
  /// Puts the saved camera shake state on its toggle (the panel opens with it).
  void ShowCameraShake();

  // Profile, links and hooks (MainMenuProfile.cpp).
  void PlayerNameSlt();
  void playerNameSkip();
  void SetplyIMG(int picture);
  void plyrprofile();
  void Ratenow();
  void Social();
  void PrivacyPolicy_Clicked();
  void QuitApp();
  void SendAnalyticsEvent(const std::string& name);
  void RewardCoins(int amount);

  // Garage camera (MainMenuCamera.cpp).
  /// Every frame: the camera move, and a rebinding waiting for its key.
  void Update() override;
  void Animindex(int target);
  void CamAnim(int target);
  void CamPos();
  void GarageCam_TouchOn();
  void StopRampRot();
  void StartRampRot();

  // Desktop settings (MainMenuDesktop.cpp, MainMenuRebind.cpp).
  void SetDisplayMode(int mode);
  void StepResolution(int step);
  void VsyncSwitched();
  void SetFrameCap(int cap);
  void StepUiScale(int step);
  void SetQuality(int quality);
  void StepDeadZone(int step);
  void RumbleSwitched();
  /// Waits for the next key (RebindKey) or pad control (RebindPad) for action `action`.
  void RebindKey(int action);
  void RebindPad(int action);
  void ResetBindings();
  /// Shows every desktop setting as it stands.
  void ShowDesktopSettings();

 private:
  void PlayClick(bool onlyWithSound);
  void ShowCash();
  /// Takes `price` off the cash; when it is short, shows the cash alert for 2 s and takes nothing.
  bool PayCash(int price);
  void HighlightGroup(std::size_t group);
  /// The shown truck's saved colour onto its body material (palette entry 0: its own colour).
  void ApplyRaceColour();
  void ApplyCombatColour();
  /// Takes `price` off the cash and shows it; when it is short, shows the cash alert (which
  /// stays up) and takes nothing.
  bool PayCashKeepingAlert(int price);
  void SetLocalized(const engine::Ref<engine::Text>& label, const std::vector<std::string>& texts, std::string_view what);
  /// The equipped weapon's index (its flag is set), or -1.
  int EquippedWeapon() const;
  void SetEquippedFlags(int w);
  int SavedRounds(int w);
  void ShowRounds(int w);
  void ShowWeaponStats(int w, bool localizedName);
  /// Weapon `w`'s model on the shown combat truck, the others' hidden; its muzzle object, or none.
  engine::GameObject* ShowWeaponModel(int w);
  void PlayWeaponSounds();
  void StopWeaponSounds();
  void Highlight(int w, bool owned);
  void MarkOwned(int w);
  void TickOnly(int w);
  void PreviewWeapon(int w);
  /// The equipped weapon onto the combat truck now shown.
  void RefitEquippedWeapon();
  void ShowSavedPicture();
  void ShowBindings();
  void WaitForBinding(int action, bool pad);
  void TakeBinding();
  void CancelBinding();

  /// The rebinding waiting for its key: the action, pad or keys, and the key and pad presses
  /// seen when it began (Esc on the keyboard gives up a pad rebinding too).
  struct PendingBinding {
    engine::Action action;
    bool pad;
    std::uint64_t keysAtStart, padAtStart;
  };
  std::optional<PendingBinding> pendingBinding_;
  std::vector<engine::Action> lostBinding_;  // the actions the last rebinding took a key from
};

}  // namespace mt
