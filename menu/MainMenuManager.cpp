/*
 * Builds the main menu's component and brings it to a working state when its scene starts. The
 * constructor ties routine names to member functions, which lets buttons and timers reach code in
 * the class's other source files by string. Start then resets what a left event may have changed,
 * runs the first-run setup and has the settings widgets show the current state. The small helpers
 * at the end serve those other files: the cash label is redrawn from the save store, and the click
 * sound goes through the shared AudioManager.
 */
#include "menu/MainMenuManager.h"

#include "audio/AudioManager.h"
#include "menu/MenuWidgets.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/store/SaveStore.h"
#include "platform/vehicle/VehicleSettings.h"
#include "startup/DeviceTier.h"
#include "startup/SaveKeys.h"

namespace mt {

MainMenuManager::MainMenuManager() {
  // Routines the buttons and timers of the scene call by name.
  using M = MainMenuManager;
  // Each string must match exactly what a caller passes, since the compiler cannot check it:
  // Unlock_Location schedules "LoadScene" by name one second after a purchase, so renaming that
  // entry alone would break the delayed load. The pointer type admits only methods without
  // parameters, which is why Snow(int) and Unlock_Location(int) have no entry here.
  const std::pair<const char*, void (M::*)()> routines[] = {
      {"SelectNextCar", &M::SelectNextCar},
      {"SelectBackCar", &M::SelectBackCar},
      {"NextCombatCar", &M::NextCombatCar},
      {"BackComabatCar", &M::BackComabatCar},
      {"RaceCarDetails", &M::RaceCarDetails},
      {"CombatCarDetails", &M::CombatCarDetails},
      {"checkRaceCarLock", &M::checkRaceCarLock},
      {"RaceBuybtnClick", &M::RaceBuybtnClick},
      {"CombatBuybtnClick", &M::CombatBuybtnClick},
      {"HideCashalert", &M::HideCashalert},
      {"CarSelected", &M::CarSelected},
      {"CombatCarSelected", &M::CombatCarSelected},
      {"CarUpgrade", &M::CarUpgrade},
      {"RaceModeSelection", &M::RaceModeSelection},
      {"CombatModeSelection", &M::CombatModeSelection},
      {"XtremeModeSelection", &M::XtremeModeSelection},
      {"StuntModeSelection", &M::StuntModeSelection},
      {"SprintMode", &M::SprintMode},
      {"LapMode", &M::LapMode},
      {"CheckPoint", &M::CheckPoint},
      {"Circuitracelevelcompleted", &M::Circuitracelevelcompleted},
      {"lapracelevelcompleted", &M::lapracelevelcompleted},
      {"CheckPointRacelevelCompleted", &M::CheckPointRacelevelCompleted},
      {"RaceModeBackbtnclick", &M::RaceModeBackbtnclick},
      {"HideCombatlvllock", &M::HideCombatlvllock},
      {"HideCombattag", &M::HideCombattag},
      {"xtrememodecheck", &M::xtrememodecheck},
      {"combatmodecheck", &M::combatmodecheck},
      {"suburb", &M::suburb},
      {"Desert", &M::Desert},
      {"autumn", &M::autumn},
      {"Rain", &M::Rain},
      {"Night", &M::Night},
      {"LoadScene", &M::LoadScene},
      {"Autoplay", &M::Autoplay},
      {"CancelAutoPlay", &M::CancelAutoPlay},
      {"StartFinishPoint", &M::StartFinishPoint},
      {"UnLockColor", &M::UnLockColor},
      {"UnLock_combatColor", &M::UnLock_combatColor},
      {"Truckpaintmat", &M::Truckpaintmat},
      {"CombatTruckpaintmat", &M::CombatTruckpaintmat},
      {"UnLockDecal", &M::UnLockDecal},
      {"UnLock_combatdecal", &M::UnLock_combatdecal},
      {"Truckdecalmat", &M::Truckdecalmat},
      {"CombatTruckdecalmat", &M::CombatTruckdecalmat},
      {"RaceColorpickerON", &M::RaceColorpickerON},
      {"RaceColorpickerOff", &M::RaceColorpickerOff},
      {"CombatsRaceColorpickerON", &M::CombatsRaceColorpickerON},
      {"CombatsRaceColorpickerOff", &M::CombatsRaceColorpickerOff},
      {"UnLockRaceTyre", &M::UnLockRaceTyre},
      {"UnLockcombatTyre", &M::UnLockcombatTyre},
      {"Set_Selected_RaceTyre_tex", &M::Set_Selected_RaceTyre_tex},
      {"WeaponActive", &M::WeaponActive},
      {"UnLock_Weapon", &M::UnLock_Weapon},
      {"AmmoAdd", &M::AmmoAdd},
      {"CarShield", &M::CarShield},
      {"Weaponcheck", &M::Weaponcheck},
      {"reFresh_Localization_weapon", &M::reFresh_Localization_weapon},
      {"ManualGun_Selection", &M::ManualGun_Selection},
      {"BarrelGun_Selection", &M::BarrelGun_Selection},
      {"AutoGunSelection", &M::AutoGunSelection},
      {"Launcher_Selection", &M::Launcher_Selection},
      {"GuidedLauncher_Selection", &M::GuidedLauncher_Selection},
      {"StopGunspark", &M::StopGunspark},
      {"ShowCombatGarage", &M::ShowCombatGarage},
      {"ShowRaceGarage", &M::ShowRaceGarage},
      {"CheckSound", &M::CheckSound},
      {"SetController", &M::SetController},
      {"SoundBtn", &M::SoundBtn},
      {"Music_Btn", &M::Music_Btn},
      {"ButtonclickSound", &M::ButtonclickSound},
      {"Smallclip_Sound", &M::Smallclip_Sound},
      {"PlayerNameSlt", &M::PlayerNameSlt},
      {"playerNameSkip", &M::playerNameSkip},
      {"plyrprofile", &M::plyrprofile},
      {"Ratenow", &M::Ratenow},
      {"Social", &M::Social},
      {"PrivacyPolicy_Clicked", &M::PrivacyPolicy_Clicked},
      {"QuitApp", &M::QuitApp},
      {"CamPos", &M::CamPos},
      {"GarageCam_TouchOn", &M::GarageCam_TouchOn},
      {"StopRampRot", &M::StopRampRot},
      {"StartRampRot", &M::StartRampRot},
      {"VsyncSwitched", &M::VsyncSwitched},
      {"RumbleSwitched", &M::RumbleSwitched},
      {"CameraShakeSwitched", &M::CameraShakeSwitched},
      {"ShowCameraShake", &M::ShowCameraShake},
      {"ResetBindings", &M::ResetBindings},
  };
  // Registering during construction means the names exist before Start runs or a timer is set.
  for (const auto& [name, routine] : routines) DefineRoutine(name, routine);
}

void MainMenuManager::Start() {
  // An event may have been left from its pause menu.
  engine().time().setTimeScale(1.0f);
  // The desktop drives with the keyboard (or a pad); on-screen pedals are for touch screens.
  engine::VehicleSettings::Get().controlType = engine::ControlType::Keyboard;
  // Comes before ShowDesktopSettings, so the panel is filled after the quality level has been set.
  QualityCheckSettings();
  // Looked up in the scene at each start, replacing whatever reference was held before.
  adcaller = scene().FindObjectOfType<engine::Advertising>();
  // Puts the first-run defaults in place, so it must precede the calls below that show saved
  // settings; on a new save they would otherwise find no values.
  init();
  CheckSound();
  SetController();
  ShowSavedPicture();
  ShowDesktopSettings();
  ShowCameraShake();
  // The garage opens on the orbit camera: a drag turns it round the truck.
  GarageCam_TouchOn();
}

void MainMenuManager::QualityCheckSettings() {
  // The level follows from the machine's memory alone and is worked out again each time the menu
  // starts.
  engine().setQualityLevel(QualityLevelForMemory(engine().systemMemoryMb()));
}

// Reads the balance back from the store, so callers must save the new amount first. In
// Unlock_Location, 5000 cash and a price of 2000 store 3000, and only then is the label redrawn as
// "3000".
void MainMenuManager::ShowCash() { menu::SetLabel(storeCash, std::to_string(store().GetInt(keys::kCash)), "storeCash"); }

// With true the click respects the player's sound switch; with false it plays whatever the switch
// says, as StartFinishPoint asks.
void MainMenuManager::PlayClick(bool onlyWithSound) {
  AudioManager* audio = AManager.get();
  // A missing manager, audio source or clip list just means no click. The manager is tested first
  // because the other two checks read through it.
  if (!audio || !audio->audioplay || audio->Aclip.empty()) return;
  if (onlyWithSound && !audio->soundcheck) return;
  audio->audioplay->PlayOneShot(audio->Aclip[AudioManager::kClickClip]);
}

}  // namespace mt
