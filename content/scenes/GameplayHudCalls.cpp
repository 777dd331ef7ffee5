/*
 * Pairs the names that HUD controls use with GManger member functions, one table for routines
 * taking a number and one for those taking text, and hands both over as a single HudRoutines
 * value.
 */
#include "content/scenes/GameplayHudCalls.h"

#include "gameplay/GManger.h"

namespace mt::content {
namespace {

constexpr std::pair<const char*, void (GManger::*)(int)> kNumberRoutines[] = {
    {"controllerSetting", &GManger::controllerSetting},
    {"ChangeSprite", &GManger::ChangeSprite},
    {"RewardCoins", &GManger::RewardCoins},
};
constexpr std::pair<const char*, void (GManger::*)(const std::string&)> kNameRoutines[] = {
    {"Skip", &GManger::Skip},
    {"LoadLevel", &GManger::LoadLevel},
    {"MainMenu", &GManger::MainMenu},
};

}  // namespace

HudRoutines<GManger> GameplayHudRoutines() { return {kNumberRoutines, kNameRoutines}; }

}  // namespace mt::content
