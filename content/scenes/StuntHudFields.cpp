/*
 * Pairs widgets of the four stunt HUD files with fields of the stunt manager and the audio
 * manager. Each row gives a file stem, a widget name, a kind and a member pointer, and the stem
 * decides which rows apply to the file at hand. The scene builder walks the list of stems, builds
 * each file and binds it, while the expected names are drawn from the same tables, so the two
 * cannot drift apart.
 */
#include "content/scenes/StuntHudFields.h"

#include "audio/AudioManager.h"
#include "platform/text/RtlText.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "stunt/Stunt_gManager.h"

namespace mt::content {

using K = WidgetKind;

const std::vector<HudField<Stunt_gManager>>& StuntManagerHudFields() {
  using G = Stunt_gManager;
  // The lambda runs once, on the first call, because the list rows have to be appended to the
  // fixed ones. The static then lives on, so callers may keep the returned reference.
  static const std::vector<HudField<G>> table = [] {
    // A widget may fill more than one field: "canvas" has one row as an object and another as
    // mobile buttons. A new field needs a row here and a widget of that name and kind in the HUD
    // file.
    std::vector<HudField<G>> t = {
        // file           widget             kind              member
        {"stunt_loading", "LoadingScreen",   K::Object,        &G::LoadingScreen},
        {"stunt_loading", "leveltype",       K::Text,          &G::leveltype},
        {"stunt_loading", "levelprice",      K::Text,          &G::levelprice},
        {"stunt_loading", "Splashscreen",    K::Object,        &G::Splashscreen},
        {"stunt_driving", "gameplyUI",       K::Object,        &G::gameplyUI},
        {"stunt_driving", "PlayerUI",        K::Object,        &G::PlayerUI},
        {"stunt_driving", "playerName",      K::Text,          &G::playerName},
        {"stunt_driving", "playerImg",       K::Image,         &G::playerImg},
        {"stunt_driving", "hitpanl",         K::Object,        &G::hitpanl},
        {"stunt_driving", "hittxt",          K::Text,          &G::hittxt},
        {"stunt_driving", "Damage",          K::Object,        &G::Damage},
        {"stunt_driving", "damagevalue",     K::Text,          &G::damagevalue},
        {"stunt_driving", "canvas",          K::Object,        &G::canvas},
        {"stunt_driving", "canvas",          K::MobileButtons, &G::mobileButton},
        {"stunt_driving", "canvasBtn",       K::Object,        &G::canvasBtn},
        {"stunt_pause",   "_PauseMenu",      K::Object,        &G::_PauseMenu},
        {"stunt_pause",   "soundbtn",        K::Toggle,        &G::soundbtn},
        {"stunt_pause",   "musicbtn",        K::Toggle,        &G::musicbtn},
        {"stunt_pause",   "soundsld",        K::Slider,        &G::soundsld},
        {"stunt_pause",   "musicsld",        K::Slider,        &G::musicsld},
        {"stunt_result",  "raceFinishscreen", K::Object,       &G::raceFinishscreen},
        {"stunt_result",  "finishRewards",   K::Object,        &G::finishRewards},
        {"stunt_result",  "FinishButtons",   K::Object,        &G::FinishButtons},
        {"stunt_result",  "nextRacebutton",  K::Object,        &G::nextRacebutton},
        {"stunt_result",  "MissionStatus",   K::ShapedText,    &G::MissionStatus},
        {"stunt_result",  "playernamefinal", K::Text,          &G::playernamefinal},
        {"stunt_result",  "Rewards",         K::Text,          &G::Rewards},
        {"stunt_result",  "Damagevlue",      K::Text,          &G::Damagevlue},
        {"stunt_result",  "totallevelmoney", K::Text,          &G::totallevelmoney},
        {"stunt_result",  "cash",            K::Text,          &G::cash},
        {"stunt_result",  "rateUs",          K::Object,        &G::rateUs},
    };
    // The steering highlights of the pause menu: buttons 0..2 (arrow buttons, tilt, wheel).
    AppendListFields(t, "stunt_pause", "pausemenuImg", K::Image, &G::pausemenuImg, 3);
    return t;
  }();
  return table;
}

const std::vector<HudField<AudioManager>>& StuntAudioHudFields() {
  using A = AudioManager;
  // The manager's table names these same four pause widgets, so both components end up referring
  // to the same controls. Renaming one means changing both tables and the HUD file.
  static const std::vector<HudField<A>> table = {
      // file         widget      kind       member
      {"stunt_pause", "soundbtn", K::Toggle, &A::soundbtn},
      {"stunt_pause", "musicbtn", K::Toggle, &A::musicbtn},
      {"stunt_pause", "soundsld", K::Slider, &A::soundsld},
      {"stunt_pause", "musicsld", K::Slider, &A::musicsld},
  };
  return table;
}

const std::vector<std::string>& StuntHudFiles() {
  // The scene builds the files in this order. A row whose stem is not listed here would not be
  // bound, since the scene's loop goes by this list alone.
  static const std::vector<std::string> stems = {"stunt_loading", "stunt_driving", "stunt_pause", "stunt_result"};
  return stems;
}

// Asks both tables with the same stem; only "stunt_pause" occurs in the audio table, so the names
// for the other files come from the manager's rows.
std::vector<std::string> StuntExpectedWidgets(const std::string& stem) {
  std::vector<std::string> names;
  AddWidgetNames(StuntManagerHudFields(), stem, names);
  AddWidgetNames(StuntAudioHudFields(), stem, names);
  return names;
}

// Has to be called once for each stem before all fields are set. For "stunt_loading", for example,
// four manager rows apply and no audio row does.
void BindStuntHud(const std::string& stem, const HudFile& made, Stunt_gManager& gm, AudioManager& audio) {
  BindFields(StuntManagerHudFields(), gm, stem, made);
  BindFields(StuntAudioHudFields(), audio, stem, made);
}

}  // namespace mt::content
