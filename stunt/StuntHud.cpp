// Stunt_gManager: the steering choice, the pause menu with its sound and music switches, the
// advert controls and the rating prompt.
#include "audio/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/AddressBook.h"
#include "platform/services/Advertising.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "startup/DeviceTier.h"
#include "startup/SaveKeys.h"
#include "startup/HudWidgets.h"
#include "stunt/Stunt_gManager.h"

namespace mt {
namespace {

// The comparison is strict, so a device with exactly the threshold counts as too small and
// ResumeGame leaves its advert flag untouched.
bool MemoryAllowsAdverts(const Stunt_gManager& gm) { return gm.engine().systemMemoryMb() > kAdvertFlagMemoryMb; }

}  // namespace

// Copies the saved choice into the vehicle settings object that Update also reads, so choice 3 is
// what makes canvasBtn appear on a later frame. Each known case writes both steering switches as
// well as the control type; leaving one out would keep the previous choice half active after a
// change.
void Stunt_gManager::SetController() {
  auto& settings = engine::VehicleSettings::Get();
  switch (store().GetInt(keys::kController)) {
    case 1:  // tilt
      settings.useTiltSteering = true;
      settings.useSteeringWheel = false;
      settings.controlType = engine::ControlType::Keyboard;  // a desktop tilts with its keys
      break;
    case 2:  // the on-screen steering wheel
      settings.useSteeringWheel = true;
      settings.useTiltSteering = false;
      settings.controlType = engine::ControlType::Keyboard;
      break;
    case 3:  // arrow buttons
      settings.useSteeringWheel = false;
      settings.useTiltSteering = false;
      settings.controlType = engine::ControlType::OnScreen;
      break;
    default: break;  // never chosen (0) or unknown: the package keeps its own setting
  }
}

// Only saves the number. The steering changes when SetController next reads the key, and a value
// outside 1 to 3 then falls into its default case.
void Stunt_gManager::controllerSetting(int i) { store().SetInt(keys::kController, i); }

// Every image goes back to the plain sprite first, so at most one stays highlighted.
void Stunt_gManager::ChangeSprite(int Sprite) {
  for (const auto& image : pausemenuImg)
    if (image) image->sprite = btnOrignalSprite;
  // The sign is tested before the cast because a negative int would turn into a huge index. With
  // three images, 0 to 2 highlight one, while -1 or 3 leaves them all plain and logs a warning.
  if (Sprite >= 0 && static_cast<std::size_t>(Sprite) < pausemenuImg.size() && pausemenuImg[static_cast<std::size_t>(Sprite)])
    pausemenuImg[static_cast<std::size_t>(Sprite)]->sprite = btnclickSprite;
  else engine::log::Warn("Stunt_gManager: no pause-menu image ", Sprite, " to highlight");
}

void Stunt_gManager::PauseGame() {
  if (adCaller) adCaller->ShowBanner();
  if (rectBanner) rectBanner->ShowRectangle();
  // Scale 0 halts scaled time only; StuntPlayer::Retag counts unscaled time and keeps running
  // behind the menu.
  engine().time().setTimeScale(0.0f);
  ShowObject(_PauseMenu, true, "_PauseMenu");
  ShowObject(canvas, false, "canvas");
  ShowObject(gameplyUI, false, "gameplyUI");
}

void Stunt_gManager::ResumeGame() {
  if (MemoryAllowsAdverts(*this)) store().SetInt(keys::kPauseAdCall, 1);
  HideBanner();
  ShowObject(canvas, true, "canvas");
  ShowObject(gameplyUI, true, "gameplyUI");
  ShowObject(_PauseMenu, false, "_PauseMenu");
  // Goes back to a fixed 1, not to a scale remembered by PauseGame.
  engine().time().setTimeScale(1.0f);
}

// Passes on the toggle's present state without flipping it, so the widget must already have
// changed when this runs.
void Stunt_gManager::SoundBtn() {
  if (!soundbtn || !AManager) {
    engine::log::Warn("Stunt_gManager::SoundBtn: the sound toggle or the audio manager is not set");
    return;
  }
  AManager->SoundSwitched(soundbtn->isOn(), soundsld);
}

void Stunt_gManager::Music_Btn() {
  if (!musicbtn || !AManager) {
    engine::log::Warn("Stunt_gManager::Music_Btn: the music toggle or the audio manager is not set");
    return;
  }
  AManager->MusicSwitched(musicbtn->isOn(), musicsld);
}

void Stunt_gManager::Ratenow() {
  // ShowResultScreen offers the prompt only while this key is 0. It is set before the page opens,
  // so pressing the button is enough to end the prompts.
  store().SetInt(keys::kRated, 1);
  ShowObject(rateUs, false, "rateUs");
  engine().addresses().Open("store_page");
}

void Stunt_gManager::RewardCoins(int i) {
  if (adCaller) adCaller->setRewardAmount(i);
  store().SetInt(keys::kRewardAdCall, 1);
}

void Stunt_gManager::HideBanner() {
  if (adCaller) adCaller->HideBanner();
  if (rectBanner) rectBanner->HideRectangle();
}

void Stunt_gManager::nativead() {
  if (rectBanner) rectBanner->ShowRectangle();
}

// Differs from HideBanner only in letter case, yet hides just the rectangle. Both names are
// registered as routines, so a caller's spelling decides which one runs.
void Stunt_gManager::hidebanner() {
  if (rectBanner) rectBanner->HideRectangle();
}

}  // namespace mt
