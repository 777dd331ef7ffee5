/*
 * Maps the routine names a stunt HUD control can use to member functions of the stunt manager, in
 * one table for int arguments and one for strings.
 */
#include "content/scenes/StuntHudCalls.h"

#include "stunt/Stunt_gManager.h"

namespace mt::content {
namespace {

constexpr std::pair<const char*, void (Stunt_gManager::*)(int)> kNumberRoutines[] = {
    {"controllerSetting", &Stunt_gManager::controllerSetting},
    {"ChangeSprite", &Stunt_gManager::ChangeSprite},
    {"RewardCoins", &Stunt_gManager::RewardCoins},
};
constexpr std::pair<const char*, void (Stunt_gManager::*)(const std::string&)> kNameRoutines[] = {
    {"LoadLevel", &Stunt_gManager::LoadLevel},
    {"MainMenu", &Stunt_gManager::MainMenu},
};

}  // namespace

// Both tables last as long as the program, so the result may refer to them.
HudRoutines<Stunt_gManager> StuntHudRoutines() { return {kNumberRoutines, kNameRoutines}; }

}  // namespace mt::content
