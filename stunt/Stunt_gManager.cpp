// Stunt_gManager: construction, the names its routines are called by, the start routine and
// the loading banner.
#include "stunt/Stunt_gManager.h"

#include <utility>

#include "audio/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Renderers.h"
#include "platform/services/Advertising.h"
#include "platform/services/Analytics.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "startup/SaveKeys.h"
#include "stunt/StuntAnalytics.h"
#include "stunt/StuntLevelData.h"
#include "stunt/StuntPlayer.h"
#include "startup/HudWidgets.h"

namespace mt {
namespace {

using Routine = void (Stunt_gManager::*)();

// Maps each name to a member taking no arguments; routines with parameters, such as LoadLevel, do
// not fit the Routine type. The strings must match what callers pass: ShowResultScreen invokes
// "ActiveFinishBtn" by text, so renaming only one side breaks the call without a compile error.
constexpr std::pair<const char*, Routine> kRoutines[] = {
    {"HideDamagePnl", &Stunt_gManager::HideDamagePnl},
    {"missionFailed", &Stunt_gManager::missionFailed},
    {"ActiveFinishBtn", &Stunt_gManager::ActiveFinishBtn},
    {"SetController", &Stunt_gManager::SetController},
    {"PauseGame", &Stunt_gManager::PauseGame},
    {"ResumeGame", &Stunt_gManager::ResumeGame},
    {"SoundBtn", &Stunt_gManager::SoundBtn},
    {"Music_Btn", &Stunt_gManager::Music_Btn},
    {"Ratenow", &Stunt_gManager::Ratenow},
    {"HideBanner", &Stunt_gManager::HideBanner},
    {"nativead", &Stunt_gManager::nativead},
    {"hidebanner", &Stunt_gManager::hidebanner},
    {"nextLevel", &Stunt_gManager::nextLevel},
};

constexpr int kHitPanelFromLevel = 10;  // the touch counter is shown from this course on
constexpr double kBannerSeconds = 1.5;

}  // namespace

Stunt_gManager::Stunt_gManager() { DefineRoutines(); }

void Stunt_gManager::DefineRoutines() {
  for (const auto& [name, routine] : kRoutines) DefineRoutine(name, routine);
  // This and ReturnControls are private, so the table at file level cannot name them; lambdas made
  // inside a member function can.
  DefineRoutine("PutBackAtStart", [this] { PutBackAtStart(); });
  DefineRoutine("ReturnControls", [this] { ReturnControls(); });
}

void Stunt_gManager::Start() {
  // Comes first because it sets currentlevel, currentvehicle and stuntplayer, which the hit panel,
  // the camera, the banner and the analytics below depend on.
  SpawnTrucks();
  // PauseGame sets the scale to 0 and the ways out of a course do not restore it, so a course left
  // from the pause menu relies on this line.
  engine().time().setTimeScale(1.0f);
  hit = 2;
  // The index counts from zero, so 9 keeps the panel as the scene has it and 10, the eleventh
  // course, shows it. The label is written either way.
  if (currentlevel >= kHitPanelFromLevel) ShowObject(hitpanl, true, "hitpanl");
  SetLabel(hittxt, std::to_string(hit), "hittxt");
  if (Rcam) Rcam->playerCar = currentvehicle;
  else engine::log::Warn("Stunt_gManager: no driving camera 'Rcam' to follow the truck");

  adCaller = scene().FindObjectOfType<engine::Advertising>();
  // As both references name the same object, HideBanner reaches it twice, once for each kind of
  // banner.
  rectBanner = adCaller;  // one hook shows both the banner and the rectangle banner here
  if (adCaller) adCaller->setBackReference(this);
  else engine::log::Warn("Stunt_gManager: the scene has no advertising hook");

  SetEnv();
  SetController();
  if (AManager) AManager->Checksound();
  else engine::log::Warn("Stunt_gManager: no audio manager in the scene");
  // The sequence waits on its own while Start carries on. SpawnTrucks has already switched the
  // controls off, and they stay off until the sequence passes its wait.
  StartSequence(SetLevel());
  if (stunt_analytics::Reported(currentlevel))
    stunt_analytics::Send(*this, "stuntlevel" + std::to_string(currentlevel) + "start");
  Quality();
}

void Stunt_gManager::Update() {
  // The on-screen pedals and arrows show while the control type is on-screen (the pause menu's
  // arrow buttons, or a finger on the screen); keys and pads drive without them.
  const engine::ControlType type = engine::VehicleSettings::Get().controlType;
  // An unset optional equals no control type, so the first frame always sets canvasBtn. After that
  // the object is touched only when the type changes.
  if (shownControlType_ == type) return;
  shownControlType_ = type;
  ShowObject(canvasBtn, type == engine::ControlType::OnScreen, "canvasBtn");
}

engine::Sequence Stunt_gManager::SetLevel() {
  ShowObject(LoadingScreen, true, "LoadingScreen");
  SetLabel(leveltype, "  Stunt Mode", "leveltype");
  if (const StuntLevelData* level = CurrentLevelData())
    SetLabel(levelprice, std::to_string(level->racePrice), "levelprice");
  co_await engine::WaitSeconds(kBannerSeconds);

  ShowObject(LoadingScreen, false, "LoadingScreen");
  SetLabel(leveltype, "", "leveltype");
  SetLabel(levelprice, "", "levelprice");
  SetTruckControl(true);
  ShowObject(PlayerUI, true, "PlayerUI");
  // The name is read after the wait because StuntPlayer::Start fills it in, and the truck was only
  // created during this manager's own Start.
  SetLabel(playerName, DriverName(), "playerName");
  ShowObject(canvas, true, "canvas");
  const int avatar = store().GetInt(keys::kPlayerImg);
  // Negative indexes are ruled out before the cast. An unset playerImg also ends in the warning,
  // and the panel then keeps the picture it had.
  if (playerImg && avatar >= 0 && static_cast<std::size_t>(avatar) < plyImg.size())
    playerImg->sprite = plyImg[static_cast<std::size_t>(avatar)];
  else engine::log::Warn("Stunt_gManager: no avatar ", avatar, " for the player panel");
}

// Sets the same canControl flag that StuntPlayer clears at the finish line. The controller is
// looked up on each call, so a missing truck is only logged.
void Stunt_gManager::SetTruckControl(bool on) {
  auto* car = currentvehicle ? currentvehicle->GetComponent<engine::CarController>() : nullptr;
  if (car) car->canControl = on;
  else engine::log::Warn("Stunt_gManager: no truck controls to switch");
}

// Falls back to the default both when the truck has no StuntPlayer and when its name is empty, so
// the player panel and the result screen show the same name.
std::string Stunt_gManager::DriverName() const {
  const std::string saved = stuntplayer ? stuntplayer->playerName : std::string();
  return saved.empty() ? defaultDriverName : saved;
}

}  // namespace mt
