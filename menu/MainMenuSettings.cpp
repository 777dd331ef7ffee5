// MainMenuManager: the settings panel's sound and music switches, the click sounds, the choice
// of steering control and of the language, and the camera shake switch.
#include "audio/AudioManager.h"
#include "menu/MainMenuManager.h"
#include "menu/MenuWidgets.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

/// Control buttons of the settings panel: "controller" 1 tilt, 2 wheel, 3 arrows, at entries 4..6.
constexpr int kFirstControlButton = 4;
/// A store that never chose a control marks the wheel's button.
constexpr int kUnchosenControl = 2;

/// Every button of `images` in its normal look, entry `entry` (if any) in its selected one.
void MarkOne(const std::vector<engine::Ref<engine::Image>>& images, int entry, const std::shared_ptr<engine::Sprite>& normal,
             const std::shared_ptr<engine::Sprite>& selected) {
  for (const auto& image : images)
    if (image) image->sprite = normal;
  if (entry >= 0 && std::size_t(entry) < images.size() && images[std::size_t(entry)])
    images[std::size_t(entry)]->sprite = selected;
}

}  // namespace

void MainMenuManager::CheckSound() {
  AudioManager* audio = AManager.get();
  if (!audio) {
    engine::log::Warn("menu: no audio manager on the scene; the sound settings are not shown");
    return;
  }
  // The menu's switches and sliders are the ones the audio manager applies the saved state to.
  audio->musicbtn = MusicBtn;
  audio->musicsld = MusicSlider;
  audio->soundbtn = soundbtn;
  audio->soundsld = soundSlider;
  audio->Checksound();
}

void MainMenuManager::SoundBtn() {
  if (AudioManager* audio = AManager.get(); audio && soundbtn) audio->SoundSwitched(soundbtn->isOn(), soundSlider);
}

void MainMenuManager::Music_Btn() {
  if (AudioManager* audio = AManager.get(); audio && MusicBtn) audio->MusicSwitched(MusicBtn->isOn(), MusicSlider);
}

void MainMenuManager::ButtonclickSound() { PlayClick(true); }

void MainMenuManager::Smallclip_Sound() {
  if (AudioManager* audio = AManager.get()) audio->Smallclip_Sound();
}

void MainMenuManager::controllerSetting(int control) { store().SetInt(keys::kController, control); }

void MainMenuManager::ChangeSprite(int entry) {
  MarkOne(graphicBtnImg, entry, btnorignalImg, btnclickimg);
}

void MainMenuManager::SetController() {
  MarkOne(languageBtnImg, store().GetInt(keys::kLanguage), btnorignalImg, btnclickimg);
  int control = store().GetInt(keys::kController);
  if (control == 0) control = kUnchosenControl;
  if (control < 1 || control > 3) return;  // not a control the buttons write
  const auto k = menu::SavedIndex(kFirstControlButton + control - 1, graphicBtnImg.size(), "control button");
  if (k && graphicBtnImg[*k]) graphicBtnImg[*k]->sprite = btnclickimg;
}

void MainMenuManager::SetLanguage(int language) {
  // Each label takes the new language when its panel opens again.
  store().SetInt(keys::kLanguage, language);
  MarkOne(languageBtnImg, language, btnorignalImg, btnclickimg);
}

void MainMenuManager::CameraShakeSwitched() {
  if (cameraShakeToggle) store().SetInt(keys::kCameraShakeOff, cameraShakeToggle->isOn() ? 0 : 1);
}

void MainMenuManager::ShowCameraShake() {
  if (cameraShakeToggle) cameraShakeToggle->SetOnWithoutNotify(store().GetInt(keys::kCameraShakeOff) != 1);
}

}  // namespace mt
