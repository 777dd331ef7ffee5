/*
 * Connects widgets built from the HUD files to the fields of the managers that drive them. The
 * tables below pair a widget name with a small function that stores that widget, one table per
 * file stem. BindHud picks the table through BindingsOf, looks each name up in the built file and
 * runs its function; ExpectedWidgets lists names from the same tables, so the two cannot drift
 * apart. The widgets must already be built, since a missing one stops the binding with a
 * ContentError.
 */
#include "content/hud/HudBindings.h"

#include <functional>

#include "audio/AudioManager.h"
#include "content/common/ContentError.h"
#include "gameplay/GManger.h"
#include "platform/text/RtlText.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "race/LapTimeManager.h"

namespace mt::content {
namespace {

// bind receives the targets when BindHud runs it, so the tables can be made without a scene. Its
// HudFile serves to name the file when a widget is of the wrong kind.
struct Binding {
  std::string widget;
  std::function<void(HudTargets&, engine::GameObject&, const HudFile&)> bind;
};

[[noreturn]] void WrongKind(const HudFile& f, const engine::GameObject& obj, const char* kind) {
  throw ContentError(f.file, obj.name(), std::string("must be a ") + kind + " widget");
}

// Fetches the component of type W from the widget's object, or throws naming the file, the widget
// and the kind wanted. WrongKind does not return, so the dereference is reached only with a valid
// pointer.
template <class W>
W& Need(const HudFile& f, engine::GameObject& obj, const char* kind) {
  W* w = obj.GetComponent<W>();
  if (!w) WrongKind(f, obj, kind);
  return *w;
}

// The field is given as a pointer to member and applied to t.gm at bind time. No component is
// asked for, so a widget of whatever kind is accepted and the object itself is stored.
Binding Obj(std::string name, engine::Ref<engine::GameObject> GManger::*field) {
  return {name, [field](HudTargets& t, engine::GameObject& obj, const HudFile&) { t.gm.*field = &obj; }};
}
Binding TextOf(std::string name, engine::Ref<engine::Text> GManger::*field) {
  return {name, [field](HudTargets& t, engine::GameObject& obj, const HudFile& f) {
            t.gm.*field = &Need<engine::Text>(f, obj, "text");
          }};
}
Binding ImageOf(std::string name, engine::Ref<engine::Image> GManger::*field) {
  return {name, [field](HudTargets& t, engine::GameObject& obj, const HudFile& f) {
            t.gm.*field = &Need<engine::Image>(f, obj, "image");
          }};
}
// Like TextOf, but the field belongs to LapTimeManager, reached through t.clock.
Binding ClockText(std::string name, engine::Ref<engine::Text> LapTimeManager::*field) {
  return {name, [field](HudTargets& t, engine::GameObject& obj, const HudFile& f) {
            t.clock.*field = &Need<engine::Text>(f, obj, "text");
          }};
}
Binding Custom(std::string name, std::function<void(HudTargets&, engine::GameObject&, const HudFile&)> bind) {
  return {std::move(name), std::move(bind)};
}

// Indexed("Racestar", 2) gives "Racestar[2]", the widget name the file must use.
std::string Indexed(const char* field, int i) { return std::string(field) + "[" + std::to_string(i) + "]"; }

std::vector<Binding> LoadingBindings() {
  return {Obj("LoadingScreen", &GManger::LoadingScreen), ImageOf("loadingImage", &GManger::loadingImage),
          TextOf("leveltype", &GManger::leveltype),      TextOf("levelprice", &GManger::levelprice),
          Obj("splashScreen", &GManger::splashScreen),   Obj("setcontroller", &GManger::setcontroller)};
}

std::vector<Binding> DrivingBindings() {
  return {
      Obj("gameplyUI", &GManger::gameplyUI),
      Obj("PlayerUI", &GManger::PlayerUI),
      TextOf("playerName", &GManger::playerName),
      ImageOf("playerImg", &GManger::playerImg),
      Obj("Lappnl", &GManger::Lappnl),
      TextOf("Laps", &GManger::Laps),
      Obj("checkpoint_pnl", &GManger::checkpoint_pnl),
      Obj("checkpoint", &GManger::checkpoint),
      Custom("checkpoints",
             [](HudTargets& t, engine::GameObject& obj, const HudFile& f) {
               t.gm.checkpoints = &Need<engine::Text>(f, obj, "text");
               // One widget feeds two fields: the text to write to and the object that holds it.
               t.gm.checkpoints_obj = &obj;
             }),
      ClockText("checkpointtime", &LapTimeManager::checkpointtime),
      Custom("gameTimer", [](HudTargets& t, engine::GameObject& obj, const HudFile&) { t.clock.gameTimer = &obj; }),
      ClockText("MinuteBox", &LapTimeManager::MinuteBox),
      ClockText("SecondBox", &LapTimeManager::SecondBox),
      ClockText("MilliBox", &LapTimeManager::MilliBox),
      ClockText("rawtime", &LapTimeManager::rawtime),
      ClockText("bestTime", &LapTimeManager::bestTime),
      ClockText("bestTimeUi", &LapTimeManager::bestTimeUi),
      Obj("Nospnl", &GManger::Nospnl),
      Custom("Nos", [](HudTargets& t, engine::GameObject& obj,
                       const HudFile& f) { t.gm.Nos = &Need<engine::Button>(f, obj, "button"); }),
      Custom("carNos", [](HudTargets& t, engine::GameObject& obj,
                          const HudFile& f) { t.gm.carNos = &Need<engine::Slider>(f, obj, "slider"); }),
      Obj("Nostexttag", &GManger::Nostexttag),
      Obj("nosHand", &GManger::nosHand),
      Obj("nosEffect", &GManger::nosEffect),
      TextOf("playerUi_Value", &GManger::playerUi_Value),
      Obj("go", &GManger::go),
      Obj("Gears", &GManger::Gears),
      Obj("ReverseTxt", &GManger::ReverseTxt),
      Custom("backviewcam", [](HudTargets& t, engine::GameObject& obj,
                               const HudFile& f) { t.gm.backviewcam = &Need<engine::Toggle>(f, obj, "toggle"); }),
      Obj("finishimg", &GManger::finishimg),
      Obj("Finallapcheck", &GManger::Finallapcheck),
      Obj("enemydestroyedpannel", &GManger::enemydestroyedpannel),
      Custom("canvas",
             [](HudTargets& t, engine::GameObject& obj, const HudFile& f) {
               t.gm.canvas = &obj;
               // The canvas object must also carry the MobileButtons component, or binding fails
               // here.
               t.gm.mobileButton = &Need<engine::MobileButtons>(f, obj, "panel with MobileButtons");
             }),
      Obj("canvasBtn", &GManger::canvasBtn),
  };
}

std::vector<Binding> PauseBindings() {
  std::vector<Binding> b = {
      Obj("_PauseMenu", &GManger::_PauseMenu),
      Custom("soundbtn",
             [](HudTargets& t, engine::GameObject& obj, const HudFile& f) {
               // GManger and AudioManager get the same toggle, so both see one state. The music
               // toggle and the two sliders below are shared in the same way.
               t.gm.soundbtn = t.audio.soundbtn = &Need<engine::Toggle>(f, obj, "toggle");
             }),
      Custom("musicbtn",
             [](HudTargets& t, engine::GameObject& obj, const HudFile& f) {
               t.gm.musicbtn = t.audio.musicbtn = &Need<engine::Toggle>(f, obj, "toggle");
             }),
      Custom("soundsld",
             [](HudTargets& t, engine::GameObject& obj, const HudFile& f) {
               t.gm.soundsld = t.audio.soundsld = &Need<engine::Slider>(f, obj, "slider");
             }),
      Custom("musicsld",
             [](HudTargets& t, engine::GameObject& obj, const HudFile& f) {
               t.gm.musicsld = t.audio.musicsld = &Need<engine::Slider>(f, obj, "slider");
             }),
  };
  // The steering and gear highlights: every image of the menu, by index (4..13 are read).
  for (int i = 0; i < 14; ++i)
    b.push_back(Custom(Indexed("pausemenuImg", i), [i](HudTargets& t, engine::GameObject& obj, const HudFile& f) {
      // Grows the vector just far enough for index i and never shrinks it: an empty one has 14
      // entries after i = 13, and a longer one keeps its length.
      if (t.gm.pausemenuImg.size() <= std::size_t(i)) t.gm.pausemenuImg.resize(std::size_t(i) + 1);
      t.gm.pausemenuImg[std::size_t(i)] = &Need<engine::Image>(f, obj, "image");
    }));
  return b;
}

std::vector<Binding> ResultBindings() {
  std::vector<Binding> b = {
      Obj("raceFinishscreen", &GManger::raceFinishscreen),
      Obj("finishRewards", &GManger::finishRewards),
      Obj("FinishButtons", &GManger::FinishButtons),
      Obj("nextRacebutton", &GManger::nextRacebutton),
      Obj("SkipButton", &GManger::SkipButton),
      Obj("_missionlose", &GManger::_missionlose),
      TextOf("playerPositionTxt", &GManger::playerPositionTxt),
      TextOf("playernamefinal", &GManger::playernamefinal),
      TextOf("missionEndDetails", &GManger::missionEndDetails),
      Custom("MissionStatus",
             [](HudTargets& t, engine::GameObject& obj, const HudFile& f) {
               t.gm.MissionStatus = &Need<engine::Text>(f, obj, "text");
               // Called for its check alone: the result is dropped, but a text without RtlText is
               // refused.
               Need<engine::RtlText>(f, obj, "text with RtlText");
             }),
      Custom("MinuteBox",
             [](HudTargets& t, engine::GameObject& obj, const HudFile& f) {
               // This MinuteBox is GManger's; the driving file's widget of the same name goes to
               // LapTimeManager, so a widget name identifies a field only together with its file.
               t.gm.MinuteBox = {&Need<engine::Text>(f, obj, "text")};
             }),
      TextOf("cash", &GManger::cash),
      TextOf("racePriceValue", &GManger::racePriceValue),
      TextOf("skillPriceValue", &GManger::skillPriceValue),
      TextOf("totallevelmoney", &GManger::totallevelmoney),
      TextOf("trackText", &GManger::trackText),
      TextOf("modetext", &GManger::modetext),
      Obj("itemsUnlocked", &GManger::itemsUnlocked),
      Obj("rateUs", &GManger::rateUs),
      Obj("Xtrememodeunlock", &GManger::Xtrememodeunlock),
      Obj("unLockTruck", &GManger::unLockTruck),
      Obj("unlock_2Racecar", &GManger::unlock_2Racecar),
  };
  // Three star widgets are required, named Racestar[0] to Racestar[2].
  for (int i = 0; i < 3; ++i)
    b.push_back(Custom(Indexed("Racestar", i), [i](HudTargets& t, engine::GameObject& obj, const HudFile&) {
      if (t.gm.Racestar.size() <= std::size_t(i)) t.gm.Racestar.resize(std::size_t(i) + 1);
      t.gm.Racestar[std::size_t(i)] = &obj;
    }));
  return b;
}

// A stem without a table gives an empty list, so ExpectedWidgets returns no names and BindHud
// binds nothing and reports nothing. A new HUD file therefore needs its table here as well as its
// stem in GameplayHudFiles.
std::vector<Binding> BindingsOf(const std::string& stem) {
  if (stem == "loading") return LoadingBindings();
  if (stem == "driving") return DrivingBindings();
  if (stem == "pause") return PauseBindings();
  if (stem == "result") return ResultBindings();
  return {};
}

}  // namespace

const std::vector<std::string>& GameplayHudFiles() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<std::string> stems = {"loading", "driving", "pause", "result"};
  return stems;
}

std::vector<std::string> ExpectedWidgets(const std::string& stem) {
  std::vector<std::string> names;
  for (const Binding& b : BindingsOf(stem)) names.push_back(b.widget);
  return names;
}

// targets is copied, but it holds references, so the writes reach the caller's managers. Binding
// goes in table order and stops at the first fault; fields bound before that keep their new
// values.
void BindHud(const std::string& stem, const HudFile& made, HudTargets targets) {
  for (const Binding& b : BindingsOf(stem)) {
    auto it = made.widgets.find(b.widget);
    if (it == made.widgets.end()) throw ContentError(made.file, "has no widget named '" + b.widget + "'");
    b.bind(targets, *it->second, made);
  }
}

}  // namespace mt::content
