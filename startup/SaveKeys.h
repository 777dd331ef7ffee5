/*
 * Fixes the exact text under which saved values are written and read, so that both sides reach the
 * same entry. Names without an index are compile-time string views; names that depend on a truck,
 * item, weapon, location or level are built on demand by Compose, through small helpers that
 * return an owned string. Some constants are not keys but words stored as values under them. The
 * literals are part of the saved data: changing one, even in letter case, makes existing saves
 * unreachable under the new name.
 */
#pragma once
// Every key of the saved-state store, in one place. Composed keys join their literal parts and
// decimal indices with no separator ("car" + 3 is "car3"). Readers use these names only.
#include <string>
#include <string_view>
#include <type_traits>

namespace mt::keys {

// Mode and level selection.
inline constexpr std::string_view kRace = "Race";
inline constexpr std::string_view kCurrentLevel = "currentlevel";
inline constexpr std::string_view kCurrentRaceMode = "currentracemode";
inline constexpr std::string_view kCurrentXtremeLevel = "currentxtremelevel";
// Holds kXtremeQualify or kXtremeRace. The integer RunWideValues::xtrememode shares the name but
// lives only in memory.
inline constexpr std::string_view kXtremeMode = "xtrememode";

// Values of "Race" and "xtrememode".
inline constexpr std::string_view kModeRace = "racelevel";
inline constexpr std::string_view kModeCombat = "combatlevel";
inline constexpr std::string_view kModeXtreme = "xtremelevel";
// The same text as the key kStuntLevel below. Here it is a value stored under "Race", there it
// names an entry, so the two do not clash.
inline constexpr std::string_view kModeStunt = "stuntlevel";
inline constexpr std::string_view kXtremeQualify = "xtremequalify";
inline constexpr std::string_view kXtremeRace = "xtremerace";

// Progress.
inline constexpr std::string_view kRaceStartFinish = "RaceStartFinsih";
inline constexpr std::string_view kRaceLapsMode = "RaceLapsmode";
inline constexpr std::string_view kRaceCheckPointsMode = "RaceCheckPointsmode";
inline constexpr std::string_view kCombatLevels = "Combatlevels";
inline constexpr std::string_view kStuntLevel = "stuntlevel";
// A key, not to be confused with the value "xtremerace" of kXtremeRace, which is the same text
// without "level".
inline constexpr std::string_view kXtremeRaceLevel = "xtremeracelevel";
inline constexpr std::string_view kXtremeQualifyLevel = "xtremequalifylevel";
inline constexpr std::string_view kXtremeModeUnlocked = "xtrememodeunlocked";

// Selected trucks.
inline constexpr std::string_view kSelectedRaceCar = "selectedRaceCar";
// Separate from the race key, so storing a combat truck leaves the selected race truck as it was.
inline constexpr std::string_view kSelectedCombatCar = "selectedCombatCar";

// Weapons and ammunition.
inline constexpr std::string_view kManualGun = "manualgun";
inline constexpr std::string_view kBarrelGun = "barrelgun";
inline constexpr std::string_view kAutoGun = "autogun";
inline constexpr std::string_view kLauncher = "launcher";
inline constexpr std::string_view kGuidedLauncher = "Guidedlauncher";
inline constexpr std::string_view kShield = "shield";
inline constexpr std::string_view kManualGunBullets = "manualgunBullets";
// Written with a capital G, unlike "barrelgun" above, so this key cannot be formed by adding
// "Bullets" to the weapon's key.
inline constexpr std::string_view kBarrelGunBullets = "barrelGunBullets";
inline constexpr std::string_view kAutoGunBullets = "autogunBullets";
inline constexpr std::string_view kMissiles = "missiles";
inline constexpr std::string_view kGuidedMissiles = "Guidedmissiles";
inline constexpr std::string_view kWeaponCheck = "weaponcheck";

inline constexpr std::string_view kCash = "cash";

// Best lap.
inline constexpr std::string_view kRawTime = "RawTime";
inline constexpr std::string_view kBestMinSave = "BestMinSave";
inline constexpr std::string_view kBestSecSave = "BestSecSave";
inline constexpr std::string_view kBestMilliSec = "BestMilliSec";

// Settings and profile.
inline constexpr std::string_view kLanguage = "language";
inline constexpr std::string_view kController = "controller";
/// Saved 1: explosions never shake the driving view.
inline constexpr std::string_view kCameraShakeOff = "camerashakeoff";
inline constexpr std::string_view kGear = "gear";
inline constexpr std::string_view kAutoController = "autocontroller";
inline constexpr std::string_view kMusicOn = "musicon";  // inverted: 0 on, 1 off
inline constexpr std::string_view kSoundOn = "soundon";  // inverted: 0 on, 1 off
inline constexpr std::string_view kGameMusic = "gamemusic";
inline constexpr std::string_view kGameSound = "gamesound";
inline constexpr std::string_view kPlayerName = "playername";
inline constexpr std::string_view kPlayerSetName = "playersetname";
inline constexpr std::string_view kPlayerImg = "playerimg";
inline constexpr std::string_view kRated = "rated";

// Device tier and per-event values.
inline constexpr std::string_view kLowerDvc = "LowerDvc";
// The spelling is the stored key, letter for letter; writing the word differently here would
// address another entry.
inline constexpr std::string_view kSurvivalTime = "survialTime";

// First-run markers.
inline constexpr std::string_view kFirstTimeGamePlay = "firsttimegamePlay";
inline constexpr std::string_view kFirstTimeRaceTyre = "firstTimeRaceTyre";
// Lower-case "combat" after "firstTime", where the race key has a capital R. The four tyre and
// colour markers follow no common pattern, so use the constants rather than building the names.
inline constexpr std::string_view kFirstTimeCombatTyre = "firstTimecombatTyre";
inline constexpr std::string_view kFirstTimeRaceColor = "firstTimeRacecolor";
inline constexpr std::string_view kFirstTimeCombatColor = "firstTimecombatcolor";

// Advertising hook flags.
inline constexpr std::string_view kPauseAdCall = "PauseAdCallDB";
inline constexpr std::string_view kLvlCompleteAdCall = "LvlCompleteAdCallDB";
inline constexpr std::string_view kRewardAdCall = "RewardAdCallDB";
inline constexpr std::string_view kAdSafe = "ADSafeDB";
inline constexpr std::string_view kPServices = "PServicesDB";

// Flag words stored in string keys.
inline constexpr std::string_view kWordUnlock = "unlock";
// A word kept as text: compare it with a string read, not with a boolean or an integer.
inline constexpr std::string_view kWordTrue = "true";
inline constexpr std::string_view kWordAllLocked = "allLocked";
inline constexpr std::string_view kWordFirstRunDone = "poi";

// Analytics first-attempt marker prefixes (followed by the level index). The winning and the
// losing prefixes of one group differ only in letter case and are separate keys.
inline constexpr std::string_view kFirstWinSprint = "firsttime_racesprint";
inline constexpr std::string_view kFirstWinLaps = "firsttime_racelaps";
inline constexpr std::string_view kFirstWinCheckpoint = "firsttime_racecheckpoint";
inline constexpr std::string_view kFirstWinCombat = "firsttime_combatRace";
inline constexpr std::string_view kFirstLoseSprint = "firsttime_Racesprint";
inline constexpr std::string_view kFirstLoseLaps = "firsttime_Racelaps";
inline constexpr std::string_view kFirstLoseCheckpoint = "firsttime_Racecheckpoint";
inline constexpr std::string_view kFirstLoseCombat = "firsttime_CombatRace";
inline constexpr std::string_view kFirstXtremeQualify = "firsttime_xtremequalify";
inline constexpr std::string_view kFirstXtremeRace = "firsttime_xtremerace";
// The blanks before and after "Stunt" belong to the key. Course 3 gives "firsttime_levelcomplete_
// Stunt 3".
inline constexpr std::string_view kFirstStuntComplete = "firsttime_levelcomplete_ Stunt ";

/// Joins literal parts and decimal indices with no separator.
template <class... Parts>
std::string Compose(const Parts&... parts) {
  std::string key;
  // Called once per part by the comma fold below, which runs left to right, so the parts land in
  // argument order: "Player", 2, "color", 5 gives "Player2color5".
  auto add = [&key](const auto& part) {
    // The branch is chosen at compile time because to_string does not accept text. Numbers must go
    // through it: appending an int directly would add the single character with that code. A char
    // also counts as a number here, so pass even one letter as a string.
    if constexpr (std::is_arithmetic_v<std::decay_t<decltype(part)>>) key += std::to_string(part);
    else key += part;
  };
  (add(parts), ...);
  return key;
}

// Composed keys. t: truck index, k: item index, w: weapon 1..4, i: location, n: level.
inline std::string RaceCarOwned(int t) { return Compose("car", t); }
// Truck 3 gives "combatcar3", apart from the race truck's "car3", so the two truck lists can use
// the same indices.
inline std::string CombatCarOwned(int t) { return Compose("combatcar", t); }
inline std::string LocationOpen(int i) { return Compose("location", i); }
// Weapons count from 1, so the keys run from "weapon1" to "weapon4".
inline std::string WeaponOwned(int w) { return Compose("weapon", w); }
// The word between the indices keeps them apart: truck 1 with item 12 is "Player1color12", truck
// 11 with item 2 is "Player11color2".
inline std::string RaceColorOwned(int t, int k) { return Compose("Player", t, "color", k); }
// Only the word "decal" separates this from the colour and tyre keys of the same truck and item.
inline std::string RaceDecalOwned(int t, int k) { return Compose("Player", t, "decal", k); }
inline std::string RaceTyreOwned(int t, int k) { return Compose("Player", t, "tyre", k); }
// One entry per truck, holding its last selection, so there is no item index: truck 2 gives
// "PlayerLastSelectedcolor2".
inline std::string RaceLastColor(int t) { return Compose("PlayerLastSelectedcolor", t); }
inline std::string RaceLastDecal(int t) { return Compose("PlayerLastSelecteddecal", t); }
// "Tyre" has a capital T here, while the ownership key above uses "tyre".
inline std::string RaceLastTyre(int t) { return Compose("PlayerLastSelectedTyre", t); }
// The "Playercombat" prefix keeps combat trucks clear of race trucks with the same index:
// "Playercombat2color5" beside "Player2color5".
inline std::string CombatColorOwned(int t, int k) { return Compose("Playercombat", t, "color", k); }
inline std::string CombatDecalOwned(int t, int k) { return Compose("Playercombat", t, "decal", k); }
inline std::string CombatTyreOwned(int t, int k) { return Compose("Playercombat", t, k); }
inline std::string CombatLastColor(int t) { return Compose("PlayerLastSelectedcombatcolor", t); }
inline std::string CombatLastDecal(int t) { return Compose("PlayerLastSelectedcombatdecal", t); }
// Unlike the combat colour and decal keys, this one does not begin with "Player": truck 2 gives
// "LastSelectedcombatTyre2".
inline std::string CombatLastTyre(int t) { return Compose("LastSelectedcombatTyre", t); }
/// A first-attempt marker: one of the prefixes above followed by the level index.
inline std::string FirstAttempt(std::string_view prefix, int n) { return Compose(prefix, n); }

}  // namespace mt::keys
