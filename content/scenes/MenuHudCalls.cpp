/*
 * Lists, by name, the routines that menu controls can call with an argument, for MainMenuManager
 * and for MenuScreens. They are split by argument type, since one table holds member pointers of
 * one signature. The two functions at the end bundle the tables per class.
 */
#include "content/scenes/MenuHudCalls.h"

#include "menu/MainMenuManager.h"
#include "menu/MenuScreens.h"

namespace mt::content {
namespace {

using M = MainMenuManager;
using S = MenuScreens;

// The string is the name a HUD file uses and the pointer is what it stands for. Changing a string
// breaks the HUD files that use it, while a renamed method only needs its pointer updated here.
constexpr std::pair<const char*, void (M::*)(int)> kNumberRoutines[] = {
    {"setlevel", &M::setlevel},
    {"setxtremelevel", &M::setxtremelevel},
    {"Snow", &M::Snow},
    {"Unlock_Location", &M::Unlock_Location},
    {"autocounter", &M::autocounter},
    {"levelBtnClick_GaragenBackBTnON", &M::levelBtnClick_GaragenBackBTnON},
    {"playBtnClick_locationBackBTnON", &M::playBtnClick_locationBackBTnON},
    {"truckpaint", &M::truckpaint},
    {"Combattruckpaint", &M::Combattruckpaint},
    {"truckdecal", &M::truckdecal},
    {"Combattruckdecal", &M::Combattruckdecal},
    {"ChangeTyreMat", &M::ChangeTyreMat},
    {"Change_Combat_TyreMat", &M::Change_Combat_TyreMat},
    {"WeaponBtn", &M::WeaponBtn},
    {"controllerSetting", &M::controllerSetting},
    {"ChangeSprite", &M::ChangeSprite},
    {"SetLanguage", &M::SetLanguage},
    {"SetplyIMG", &M::SetplyIMG},
    {"RewardCoins", &M::RewardCoins},
    {"Animindex", &M::Animindex},
    {"CamAnim", &M::CamAnim},
    {"SetDisplayMode", &M::SetDisplayMode},
    {"StepResolution", &M::StepResolution},
    {"SetFrameCap", &M::SetFrameCap},
    {"StepUiScale", &M::StepUiScale},
    {"SetQuality", &M::SetQuality},
    {"StepDeadZone", &M::StepDeadZone},
    {"RebindKey", &M::RebindKey},
    {"RebindPad", &M::RebindPad},
};
constexpr std::pair<const char*, void (M::*)(const std::string&)> kMenuNameRoutines[] = {
    {"Xtrememode", &M::Xtrememode},
    {"SendAnalyticsEvent", &M::SendAnalyticsEvent},
};
constexpr std::pair<const char*, void (S::*)(const std::string&)> kScreenNameRoutines[] = {
    {"OpenScreen", &S::OpenScreen},
    {"ShowPanel", &S::ShowPanel},
    {"HidePanel", &S::HidePanel},
};

}  // namespace

HudRoutines<MainMenuManager> MenuHudRoutines() { return {kNumberRoutines, kMenuNameRoutines}; }

// No routine of MenuScreens in these tables takes a number, so the first list is empty. It still
// has to be given, because the number routines come before the name routines.
HudRoutines<MenuScreens> MenuScreenRoutines() { return {{}, kScreenNameRoutines}; }

}  // namespace mt::content
