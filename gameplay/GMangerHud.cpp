// GManger: the driving HUD and controls of race and xtreme events (steering method, gears,
// nitro, reset, pause, sound and music, back view, advert controls, nitro camera distance).
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "audio/AudioManager.h"
#include "gameplay/GManger.h"
#include "gameplay/GMangerShared.h"
#include "startup/HudWidgets.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/Advertising.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "race/PlayerRace_Manager.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

/// A steering method of the pause menu: the package's two steering switches and the two
/// pause-menu images that mark it.
struct SteeringChoice {
  bool steeringWheel;
  bool tilt;
  int images[2];
};

/// "controller": 0 (never chosen) and 3 on-screen buttons, 1 tilt, 2 steering wheel.
std::optional<SteeringChoice> SteeringChoiceOf(int controller) {
  switch (controller) {
    case 0:
    case 3: return SteeringChoice{false, false, {6, 8}};
    case 1: return SteeringChoice{false, true, {4, 7}};
    case 2: return SteeringChoice{true, false, {5, 9}};
    default: return std::nullopt;
  }
}

constexpr int kAutomaticGearImages[] = {10, 12};
constexpr int kManualGearImages[] = {11, 13};

constexpr float kNitroMinSpeed = 20.0f;  // the button does nothing at or below it
constexpr float kNitroBoostInput = 2.5f;
constexpr float kNitroBoostSeconds = 4.0f;
constexpr float kNitroCameraDistance = 6.0f;
constexpr float kNitroCameraRate = 3.0f;
constexpr float kReturnCameraRate = 4.0f;

void ResetPauseMenuImages(GManger& gm) {
  for (const auto& image : gm.pausemenuImg)
    if (image) image->sprite = gm.btnOrignalSprite;
}

void MarkImage(GManger& gm, int index, bool highlighted) {
  SetSpriteAt(gm.pausemenuImg, index, highlighted ? gm.btnclickSprite : gm.btnOrignalSprite, "pausemenuImg");
}

bool OnScreenControls() { return engine::VehicleSettings::Get().controlType == engine::ControlType::OnScreen; }

void ApplyGearMode(GManger& gm, bool automatic) {
  engine::VehicleSettings::Get().automaticGear = automatic;
  // The gear buttons are on-screen controls; with keys the shift keys change gear.
  ShowObject(gm.Gears, !automatic && OnScreenControls(), "Gears");
  ShowObject(gm.ReverseTxt, automatic, "ReverseTxt");
  for (int image : kAutomaticGearImages) MarkImage(gm, image, automatic);
  for (int image : kManualGearImages) MarkImage(gm, image, !automatic);
}

/// Every event but an unknown one has a truck that races: the combat truck is a race truck too.
bool DrivesRaceTruck(EventMode mode) { return mode != EventMode::Other; }

const char* NitroEvent(EventMode mode) {
  switch (mode) {
    case EventMode::Race: return "NOS On_RaceMode";
    case EventMode::Combat: return "NOS On_CombatMode";
    case EventMode::Xtreme: return "NOS On_xtrememode";
    case EventMode::Other: break;
  }
  return "";
}

/// The player's truck as it races, or nullptr (logged) when the spawner left none.
PlayerRace_Manager* RaceTruck(GManger& gm, const char* routine) {
  if (!gm.racemanager) engine::log::Warn("GManger::", routine, ": no player race truck in the scene");
  return gm.racemanager.get();
}

}  // namespace

void GManger::SetController() {
  const int controller = store().GetInt(keys::kController);
  if (const auto choice = SteeringChoiceOf(controller)) {
    auto& settings = engine::VehicleSettings::Get();
    settings.useSteeringWheel = choice->steeringWheel;
    settings.useTiltSteering = choice->tilt;
    // A desktop is driven with keys or a pad unless the player picks the arrow buttons: tilt and
    // the steering wheel need a device the desktop lacks, and "never chosen" means the keyboard.
    settings.controlType = controller == 3 ? engine::ControlType::OnScreen : engine::ControlType::Keyboard;
    ResetPauseMenuImages(*this);
    for (int image : choice->images) MarkImage(*this, image, true);
  }
  checkgear();
}

void GManger::controllerSetting(int i) { store().SetInt(keys::kController, i); }

void GManger::ChangeSprite(int Sprite) {
  ResetPauseMenuImages(*this);
  MarkImage(*this, Sprite, true);
}

void GManger::checkgear() {
  if (!store().HasKey(keys::kGear)) store().SetInt(keys::kGear, 1);
  const int gear = store().GetInt(keys::kGear);
  if (gear == 1 || gear == 0) ApplyGearMode(*this, gear == 1);
}

void GManger::Autogear() {
  store().SetInt(keys::kGear, 1);
  ApplyGearMode(*this, true);
}

void GManger::ManualGear() {
  store().SetInt(keys::kGear, 0);
  ApplyGearMode(*this, false);
}

void GManger::Onnitro() {
  const EventMode mode = ModeOf(*this);
  if (!DrivesRaceTruck(mode)) return;
  PlayerRace_Manager* truck = RaceTruck(*this, "Onnitro");
  if (!truck) return;
  if (!truck->Rc_Controller) {
    engine::log::Warn("GManger::Onnitro: the player's truck has no car controller");
    return;
  }
  // Every nitro input (button, key, pad) comes here: without a charge, or while a burn runs,
  // a press boosts nothing and reports nothing.
  if (!truck->NitroReady() || truck->Rc_Controller->speed() <= kNitroMinSpeed) return;
  SendAnalytics(*this, NitroEvent(mode) + std::to_string(currentlevel));
  // The burn runs on the truck, so it ends with the truck if the truck is removed.
  truck->StartSequence(truck->CheckNitro());
  if (mobileButton) mobileButton->nitroInput = kNitroBoostInput;
  else engine::log::Warn("GManger::Onnitro: no on-screen driving buttons to boost");
  Invoke("TurnOffNitro", kNitroBoostSeconds);
}

void GManger::TurnOffNitro() {
  if (mobileButton) mobileButton->nitroInput = 1.0f;
}

void GManger::CarResetBtn() {
  if (!DrivesRaceTruck(ModeOf(*this))) return;
  if (PlayerRace_Manager* truck = RaceTruck(*this, "CarResetBtn")) truck->CarResetBtn_Click();
}

void GManger::PauseGame() {
  if (engine::Advertising* ads = AdvertsOf(*this)) {
    ads->ShowBanner();
    ads->ShowRectangle();
  }
  engine().time().setTimeScale(0.0f);
  ShowObject(_PauseMenu, true, "_PauseMenu");
  ShowObject(canvasBtn, false, "canvasBtn");
  ShowObject(gameplyUI, false, "gameplyUI");
}

void GManger::ResumeGame() {
  if (MemoryAllowsAdverts(*this)) store().SetInt(keys::kPauseAdCall, 1);
  if (engine::Advertising* ads = AdvertsOf(*this)) {
    ads->HideBanner();
    ads->HideRectangle();
  }
  ShowObject(canvasBtn, true, "canvasBtn");
  ShowObject(gameplyUI, true, "gameplyUI");
  ShowObject(_PauseMenu, false, "_PauseMenu");
  engine().time().setTimeScale(1.0f);
}

void GManger::SoundBtn() {
  if (!soundbtn || !AManager) {
    engine::log::Warn("GManger::SoundBtn: the sound toggle or the audio manager is not set");
    return;
  }
  AManager->SoundSwitched(soundbtn->isOn(), soundsld);
}

void GManger::Music_Btn() {
  if (!musicbtn || !AManager) {
    engine::log::Warn("GManger::Music_Btn: the music toggle or the audio manager is not set");
    return;
  }
  AManager->MusicSwitched(musicbtn->isOn(), musicsld);
}

void GManger::CheckSound() {
  if (AManager) AManager->Checksound();
  else engine::log::Warn("GManger::CheckSound: no audio manager in the scene");
}

void GManger::CheckNosGuide() {
  if (ModeOf(*this) != EventMode::Race) return;
  // The hint hand teaches the nitro on the first sprints and the first lap and checkpoint races.
  const int L = currentlevel;
  const bool teach = (L >= 0 && L <= 3) || L == 19 || L == 20 || L == 29;
  // The hand points at the on-screen nitro button; keys need no pointing at.
  ShowObject(nosHand, teach && OnScreenControls(), "nosHand");
}

void GManger::ApplyControlType() {
  const engine::ControlType type = engine::VehicleSettings::Get().controlType;
  if (shownControlType_ == type) return;
  const bool firstFrame = !shownControlType_;
  shownControlType_ = type;
  const bool onScreen = type == engine::ControlType::OnScreen;
  ShowObject(canvas, onScreen, "canvas");
  if (Nos) ShowObject(&Nos->gameObject(), onScreen, "Nos");
  if (!onScreen) ShowObject(nosHand, false, "nosHand");
  else if (!firstFrame) CheckNosGuide();  // a finger arrived mid-event: teach as the start would have
  checkgear();
}

void GManger::backViewCam() {
  if (!backviewcam) {
    engine::log::Warn("GManger::backViewCam: no back-view toggle in the scene");
    return;
  }
  ShowObject(backViewcam, backviewcam->isOn(), "backViewcam");
}

void GManger::HideBanner() {
  if (engine::Advertising* ads = AdvertsOf(*this)) {
    ads->HideBanner();
    ads->HideRectangle();
  }
}

void GManger::nativead() {
  if (engine::Advertising* ads = AdvertsOf(*this)) ads->ShowRectangle();
}

void GManger::hidebanner() {
  if (engine::Advertising* ads = AdvertsOf(*this)) ads->HideRectangle();
}

void GManger::UpdateNitroCameraDistance() {
  if (!Rcam) return;  // no driving camera yet: nothing to ease
  const float target = Noson ? kNitroCameraDistance : playerCameraDistance;
  const float rate = Noson ? kNitroCameraRate : kReturnCameraRate;
  const float t = std::clamp(rate * time().deltaTime(), 0.0f, 1.0f);
  Rcam->distance = std::lerp(Rcam->distance, target, t);
}

}  // namespace mt
