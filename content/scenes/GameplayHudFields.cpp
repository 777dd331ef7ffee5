/*
 * Holds the tables that tie widgets of the gameplay HUD files to members of three managers, and
 * uses them in two ways. ExpectedWidgets turns the tables into a list of names for one file stem,
 * and BindHud fills the managers from a file already built under that stem. Both walk the same
 * three tables, so the names expected and the names bound stay in step. Each table is a
 * function-local static, made on the first call and constant after that. A new row needs a widget
 * of that name and kind in the HUD file it gives.
 */
#include "content/scenes/GameplayHudFields.h"

#include "audio/AudioManager.h"
#include "gameplay/GManger.h"
#include "platform/text/RtlText.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "race/LapTimeManager.h"

namespace mt::content {

using K = WidgetKind;

// A row gives the file stem, the widget's name, its kind and the member that receives it. The
// widget's name need not match the member, and one widget may fill two: 'checkpoints' of the
// driving file fills checkpoints as text and checkpoints_obj as an object, and 'canvas' fills both
// canvas and mobileButton.
const std::vector<HudField<GManger>>& GMangerHudFields() {
  using G = GManger;
  // The lambda runs once, on the first call. It is there because the indexed rows are appended by
  // code after the plain ones, which an initializer list alone could not do for a const table.
  static const std::vector<HudField<G>> table = [] {
    // MinuteBox is a list in GManger, so its row aims at slot 0 of that list through ListSlot
    // instead of at a plain member. The clock's table has a MinuteBox as well, but in the driving
    // file, so the stem keeps the two apart.
    std::vector<HudField<G>> t = {
        // file     widget                  kind              member
        {"loading", "LoadingScreen",        K::Object,        &G::LoadingScreen},
        {"loading", "loadingImage",         K::Image,         &G::loadingImage},
        {"loading", "leveltype",            K::Text,          &G::leveltype},
        {"loading", "levelprice",           K::Text,          &G::levelprice},
        {"loading", "splashScreen",         K::Object,        &G::splashScreen},
        {"loading", "setcontroller",        K::Object,        &G::setcontroller},
        {"driving", "gameplyUI",            K::Object,        &G::gameplyUI},
        {"driving", "PlayerUI",             K::Object,        &G::PlayerUI},
        {"driving", "playerName",           K::Text,          &G::playerName},
        {"driving", "playerImg",            K::Image,         &G::playerImg},
        {"driving", "Lappnl",               K::Object,        &G::Lappnl},
        {"driving", "Laps",                 K::Text,          &G::Laps},
        {"driving", "checkpoint_pnl",       K::Object,        &G::checkpoint_pnl},
        {"driving", "checkpoint",           K::Object,        &G::checkpoint},
        {"driving", "checkpoints",          K::Text,          &G::checkpoints},
        {"driving", "checkpoints",          K::Object,        &G::checkpoints_obj},
        {"driving", "Nospnl",               K::Object,        &G::Nospnl},
        {"driving", "Nos",                  K::Button,        &G::Nos},
        {"driving", "carNos",               K::Slider,        &G::carNos},
        {"driving", "Nostexttag",           K::Object,        &G::Nostexttag},
        {"driving", "nosHand",              K::Object,        &G::nosHand},
        {"driving", "nosEffect",            K::Object,        &G::nosEffect},
        {"driving", "playerUi_Value",       K::Text,          &G::playerUi_Value},
        {"driving", "PositionCaption",      K::Text,          &G::PositionCaption},
        {"driving", "go",                   K::Object,        &G::go},
        {"driving", "Gears",                K::Object,        &G::Gears},
        {"driving", "ReverseTxt",           K::Object,        &G::ReverseTxt},
        {"driving", "backviewcam",          K::Toggle,        &G::backviewcam},
        {"driving", "finishimg",            K::Object,        &G::finishimg},
        {"driving", "Finallapcheck",        K::Object,        &G::Finallapcheck},
        {"driving", "enemydestroyedpannel", K::Object,        &G::enemydestroyedpannel},
        {"driving", "playerhealth",         K::Object,        &G::playerhealth},
        {"driving", "playerHealthBar",      K::Image,         &G::playerHealthBar},
        {"driving", "Healthpnl",            K::Object,        &G::Healthpnl},
        {"driving", "enemykilled",          K::Text,          &G::enemykilled},
        {"driving", "carshield",            K::Slider,        &G::carshield},
        {"driving", "WeaponsButton",        K::Object,        &G::WeaponsButton},
        {"driving", "Firetag",              K::Object,        &G::Firetag},
        {"driving", "gunhand",              K::Object,        &G::gunhand},
        {"driving", "autogun",              K::Button,        &G::autogun},
        {"driving", "manualgun",            K::Button,        &G::manualgun},
        {"driving", "barrelGun",            K::Button,        &G::barrelGun},
        {"driving", "missile",              K::Button,        &G::missile},
        {"driving", "guidedMissile_Button", K::Button,        &G::guidedMissile_Button},
        {"driving", "Sheild",               K::Button,        &G::Sheild},
        {"driving", "autoGunBullets",       K::Text,          &G::autoGunBullets},
        {"driving", "manualgunbullets",     K::Text,          &G::manualgunbullets},
        {"driving", "barrelBullets",        K::Text,          &G::barrelBullets},
        {"driving", "_missile",             K::Text,          &G::_missile},
        {"driving", "alertText",            K::Text,          &G::alertText},
        {"driving", "Aimui",                K::Image,         &G::Aimui},
        {"driving", "Aimuitxt",             K::Text,          &G::Aimuitxt},
        {"driving", "canvas",               K::Object,        &G::canvas},
        {"driving", "canvas",               K::MobileButtons, &G::mobileButton},
        {"driving", "canvasBtn",            K::Object,        &G::canvasBtn},
        {"pause",   "_PauseMenu",           K::Object,        &G::_PauseMenu},
        {"pause",   "soundbtn",             K::Toggle,        &G::soundbtn},
        {"pause",   "musicbtn",             K::Toggle,        &G::musicbtn},
        {"pause",   "soundsld",             K::Slider,        &G::soundsld},
        {"pause",   "musicsld",             K::Slider,        &G::musicsld},
        {"result",  "raceFinishscreen",     K::Object,        &G::raceFinishscreen},
        {"result",  "finishRewards",        K::Object,        &G::finishRewards},
        {"result",  "FinishButtons",        K::Object,        &G::FinishButtons},
        {"result",  "nextRacebutton",       K::Object,        &G::nextRacebutton},
        {"result",  "SkipButton",           K::Object,        &G::SkipButton},
        {"result",  "_missionlose",         K::Object,        &G::_missionlose},
        {"result",  "playerPositionTxt",    K::Text,          &G::playerPositionTxt},
        {"result",  "playernamefinal",      K::Text,          &G::playernamefinal},
        {"result",  "missionEndDetails",    K::Text,          &G::missionEndDetails},
        {"result",  "MissionStatus",        K::ShapedText,    &G::MissionStatus},
        {"result",  "MinuteBox",            K::Text,          ListSlot<G, engine::Text>{&G::MinuteBox, 0}},
        {"result",  "cash",                 K::Text,          &G::cash},
        {"result",  "racePriceValue",       K::Text,          &G::racePriceValue},
        {"result",  "skillPriceValue",      K::Text,          &G::skillPriceValue},
        {"result",  "totallevelmoney",      K::Text,          &G::totallevelmoney},
        {"result",  "trackText",            K::Text,          &G::trackText},
        {"result",  "modetext",             K::Text,          &G::modetext},
        {"result",  "itemsUnlocked",        K::Object,        &G::itemsUnlocked},
        {"result",  "rateUs",               K::Object,        &G::rateUs},
        {"result",  "Xtrememodeunlock",     K::Object,        &G::Xtrememodeunlock},
        {"result",  "unLockTruck",          K::Object,        &G::unLockTruck},
        {"result",  "unlock_2Racecar",      K::Object,        &G::unlock_2Racecar},
    };
    // The steering and gear highlights: every image of the pause menu, by index (4..13 are read).
    AppendListFields(t, "pause", "pausemenuImg", K::Image, &G::pausemenuImg, 14);
    // The last argument is the number of slots: 3 gives Racestar slots 0, 1 and 2, and the result
    // file has to supply a widget for each.
    AppendListFields(t, "result", "Racestar", K::Object, &G::Racestar, 3);
    return t;
  }();
  // The table is static, so the reference stays valid after the call and no copy is needed.
  return table;
}

// All of the clock's widgets are in the driving file, so this table has nothing to bind for the
// other stems. gameTimer is taken as a whole object, the other seven as text.
const std::vector<HudField<LapTimeManager>>& LapTimeManagerHudFields() {
  using L = LapTimeManager;
  // There are no indexed rows here, so a plain initializer list is enough.
  static const std::vector<HudField<L>> table = {
      // file     widget            kind       member
      {"driving", "checkpointtime", K::Text,   &L::checkpointtime},
      {"driving", "gameTimer",      K::Object, &L::gameTimer},
      {"driving", "MinuteBox",      K::Text,   &L::MinuteBox},
      {"driving", "SecondBox",      K::Text,   &L::SecondBox},
      {"driving", "MilliBox",       K::Text,   &L::MilliBox},
      {"driving", "rawtime",        K::Text,   &L::rawtime},
      {"driving", "bestTime",       K::Text,   &L::bestTime},
      {"driving", "bestTimeUi",     K::Text,   &L::bestTimeUi},
  };
  return table;
}

// These four widgets of the pause file also have rows in GMangerHudFields, so both managers get
// hold of the same toggles and sliders. Renaming or removing one of them means changing both
// tables.
const std::vector<HudField<AudioManager>>& AudioManagerHudFields() {
  using A = AudioManager;
  static const std::vector<HudField<A>> table = {
      // file   widget      kind       member
      {"pause", "soundbtn", K::Toggle, &A::soundbtn},
      {"pause", "musicbtn", K::Toggle, &A::musicbtn},
      {"pause", "soundsld", K::Slider, &A::soundsld},
      {"pause", "musicsld", K::Slider, &A::musicsld},
  };
  return table;
}

// BuildHud builds and binds the files in this order, one stem at a time. A stem used in a table
// but absent from this list would not be built by that loop, and the members of its rows would
// stay unbound.
const std::vector<std::string>& GameplayHudFiles() {
  static const std::vector<std::string> stems = {"loading", "driving", "pause", "result"};
  return stems;
}

// Collects the names table by table into one list. For 'driving' the rows come from the GManger
// and clock tables, for 'pause' from the GManger and audio tables.
std::vector<std::string> ExpectedWidgets(const std::string& stem) {
  std::vector<std::string> names;
  AddWidgetNames(GMangerHudFields(), stem, names);
  AddWidgetNames(LapTimeManagerHudFields(), stem, names);
  AddWidgetNames(AudioManagerHudFields(), stem, names);
  return names;
}

// The stem picks the rows and made supplies the widgets, so the two must belong to the same file.
// HudTargets holds references, so passing it by value still binds the caller's own managers.
void BindHud(const std::string& stem, const HudFile& made, HudTargets targets) {
  // One call sets just the members whose rows carry this stem; the managers are fully bound once
  // every stem of GameplayHudFiles has been through here.
  BindFields(GMangerHudFields(), targets.gm, stem, made);
  BindFields(LapTimeManagerHudFields(), targets.clock, stem, made);
  BindFields(AudioManagerHudFields(), targets.audio, stem, made);
}

}  // namespace mt::content
