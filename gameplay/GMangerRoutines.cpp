// GManger: the names under which timers and the scene's buttons call the HUD and finish
// routines. Routines that take an argument (controllerSetting, ChangeSprite, RewardCoins,
// Skip, LoadLevel, MainMenu) are bound by the scene builder instead.
#include <utility>

#include "gameplay/GManger.h"

namespace mt {
namespace {

using Routine = void (GManger::*)();

// The names are plain strings that the compiler cannot check against their users. "HideFinalLap",
// "missionFailed", "HideXtremepanel" and "Hidecarunlockpnl" are also passed to Invoke as delayed
// calls, so renaming one means changing the string in both places. Case counts: "HideBanner" and
// "hidebanner" are separate entries for separate methods. An entry has to be a GManger method that
// takes no argument and returns nothing, or it does not fit the Routine type.
constexpr std::pair<const char*, Routine> kHudAndFinishRoutines[] = {
    // Driving HUD.
    {"SetController", &GManger::SetController},
    {"checkgear", &GManger::checkgear},
    {"Autogear", &GManger::Autogear},
    {"ManualGear", &GManger::ManualGear},
    {"Onnitro", &GManger::Onnitro},
    {"TurnOffNitro", &GManger::TurnOffNitro},
    {"CarResetBtn", &GManger::CarResetBtn},
    {"PauseGame", &GManger::PauseGame},
    {"ResumeGame", &GManger::ResumeGame},
    {"SoundBtn", &GManger::SoundBtn},
    {"Music_Btn", &GManger::Music_Btn},
    {"CheckSound", &GManger::CheckSound},
    {"CheckNosGuide", &GManger::CheckNosGuide},
    {"backViewCam", &GManger::backViewCam},
    {"HideBanner", &GManger::HideBanner},
    {"nativead", &GManger::nativead},
    {"hidebanner", &GManger::hidebanner},
    // Ranking, finish and rewards.
    {"CarPosSet", &GManger::CarPosSet},
    {"ActiveFinishBtn", &GManger::ActiveFinishBtn},
    {"UnlockItems", &GManger::UnlockItems},
    {"showXtremepanel", &GManger::showXtremepanel},
    {"HideXtremepanel", &GManger::HideXtremepanel},
    {"UnlockTruck", &GManger::UnlockTruck},
    {"Hidecarunlockpnl", &GManger::Hidecarunlockpnl},
    {"RateUs", &GManger::RateUs},
    {"Ratenow", &GManger::Ratenow},
    {"Lang_localization_MissionComp", &GManger::Lang_localization_MissionComp},
    {"Lang_localization_MissionFailed", &GManger::Lang_localization_MissionFailed},
    {"finalLapcheck", &GManger::finalLapcheck},
    {"HideFinalLap", &GManger::HideFinalLap},
    {"missionLose", &GManger::missionLose},
    {"missionFailed", &GManger::missionFailed},
    {"NextLevel", &GManger::NextLevel},
    {"Set_Analytics", &GManger::Set_Analytics},
    // Combat.
    {"AutoFireOn", &GManger::AutoFireOn},
    {"SheildOn", &GManger::SheildOn},
    {"missileFire", &GManger::missileFire},
    {"GuidedMissile", &GManger::GuidedMissile},
    {"gunFire", &GManger::gunFire},
    {"stopfire", &GManger::stopfire},
    {"BarrelFire", &GManger::BarrelFire},
    {"Barrelstop", &GManger::Barrelstop},
    {"GunBurst", &GManger::GunBurst},
    {"BarrelBurst", &GManger::BarrelBurst},
    {"playmissileAgain", &GManger::playmissileAgain},
    {"MissileEcho", &GManger::MissileEcho},
    {"MissionComplete", &GManger::MissionComplete},
    {"RespawnMethod", &GManger::RespawnMethod},
    // Lap bookkeeping.
    {"ResetTime", &GManger::ResetTime},
};

}  // namespace

// Hands each pair of the table to DefineRoutine, so a new routine needs only a new row and no
// change here. The pairs hold member pointers without an object, which lets one constant table
// serve any GManger, and the names are string literals, so they stay valid for the whole run.
void GManger::DefineHudAndFinishRoutines() {
  for (const auto& [name, routine] : kHudAndFinishRoutines) DefineRoutine(name, routine);
}

}  // namespace mt
