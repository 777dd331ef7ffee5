// MainMenuManager: the profile panel (the player's name and picture), the links to the store
// page, the social page and the privacy policy, quitting, and the analytics and reward hooks.
#include <cstdint>

#include "menu/MainMenuManager.h"
#include "menu/MenuWidgets.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/AddressBook.h"
#include "platform/services/Analytics.h"
#include "platform/store/SaveStore.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

/// Longest name, in characters (not bytes): "Åsa", "محمد" and "Player01" all fit.
constexpr std::size_t kLongestName = 8;

/// True for a control character (C0, DEL, C1) anywhere in the UTF-8 text: a name is letters,
/// digits, marks and spaces of any script, never something that moves a cursor or rings a bell.
bool HasControlCharacter(const std::string& utf8) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x20 || byte == 0x7F) return true;
    // U+0080..U+009F are written 0xC2 0x80..0x9F.
    if (byte == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) return true;
  }
  return false;
}

/// A name the profile takes: at most 8 characters, none of them a control character.
bool NameFits(const std::string& name) {
  return engine::Utf8Length(name) <= kLongestName && !HasControlCharacter(name);
}

}  // namespace

void MainMenuManager::PlayerNameSlt() {
  const std::string typed = namePlayer ? namePlayer->text() : std::string();
  if (!NameFits(typed)) {
    menu::Show(playernameError, true, "playernameError");
    return;
  }
  store().SetString(keys::kPlayerName, typed);
  menu::SetLabel(playernameui, typed, "playernameui");
  store().SetInt(keys::kPlayerSetName, 1);
  menu::Show(playerProfile, false, "playerProfile");
}

void MainMenuManager::playerNameSkip() {
  menu::Show(playernameError, false, "playernameError");
  if (engine::InputField* field = namePlayer.get(); field && !NameFits(field->text())) field->SetText("");
}

void MainMenuManager::SetplyIMG(int picture) {
  const auto i = menu::SavedIndex(picture, PlayerImg.size(), "player picture");
  if (!i) return;
  if (FrameImg) FrameImg->color.a = 1.0f;
  store().SetInt(keys::kPlayerImg, picture);
  if (Player_Img) Player_Img->sprite = PlayerImg[*i];
  if (FrameImg) FrameImg->sprite = PlayerImg[*i];
}

void MainMenuManager::ShowSavedPicture() {
  const auto i = menu::SavedIndex(store().GetInt(keys::kPlayerImg), PlayerImg.size(), "saved \"playerimg\"");
  if (i && Player_Img) Player_Img->sprite = PlayerImg[*i];
}

void MainMenuManager::plyrprofile() {
  menu::Show(playerProfile, !isShowing, "playerProfile");
  isShowing = !isShowing;
}

void MainMenuManager::Ratenow() {
  store().SetInt(keys::kRated, 1);
  engine().addresses().Open("store_page");
}

void MainMenuManager::Social() { engine().addresses().Open("social_page"); }

void MainMenuManager::PrivacyPolicy_Clicked() {
  menu::Show(PrivacyPolicy, false, "PrivacyPolicy");
  engine().addresses().Open("privacy_policy");
}

void MainMenuManager::QuitApp() { engine().Quit(); }

void MainMenuManager::SendAnalyticsEvent(const std::string& name) { scene().System<engine::Analytics>().Send(name); }

void MainMenuManager::RewardCoins(int amount) {
  if (engine::Advertising* hook = adcaller.get()) hook->setRewardAmount(amount);
  else engine::log::Warn("menu: no advertising hook on the scene for a reward of ", amount);
  store().SetInt(keys::kRewardAdCall, 1);
}

}  // namespace mt
