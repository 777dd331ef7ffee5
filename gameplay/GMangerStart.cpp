// The start of an event: the start routine in its order, the loading screen and the controller
// prompt. The intro turn and the lights are in GMangerIntro.cpp, the level types in
// GMangerLevelType.cpp.
#include <optional>
#include <string>

#include "audio/AudioManager.h"
#include "gameplay/GManger.h"
#include "gameplay/GMangerShared.h"
#include "startup/HudWidgets.h"
#include "gameplay/LevelData.h"
#include "gameplay/LevelTypes.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/SmoothFollow.h"
#include "platform/services/Advertising.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "race/LapTimeManager.h"
#include "race/PlayerRace_Manager.h"
#include "startup/DeviceTier.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

/// The loading screen's name of the level type; nothing for a type it does not name.
std::optional<std::string> LoadingTypeText(const LevelData& level, bool xtreme) {
  if (xtreme) return "Drag Race";
  const LevelTypeRule* type = FindLevelType(level.levelindex);
  switch (type ? type->loading : LoadingName::Unnamed) {
    case LoadingName::DragRace: return "Drag Race";
    case LoadingName::LapCount: return std::to_string(level.laps) + " Laps ";
    case LoadingName::CheckpointCount: return std::to_string(level.checkpoints) + " check points ";
    case LoadingName::Unnamed: break;
  }
  return std::nullopt;
}

}  // namespace

namespace {

constexpr const char* kLocationNames[] = {"suburb", "snow", "desert", "autumn", "rain", "night"};

/// One line naming what is being played, for whoever reads the log.
void LogEvent(const GManger& gm) {
  const LevelData* level = gm.CurrentLevelData();
  const int env = RunWide().env;
  const bool xtreme = ModeOf(gm) == EventMode::Xtreme;
  engine::log::Info("event: ", gm.store().GetString(keys::kRace), " level ", xtreme ? gm.Xtremelevel : gm.currentlevel,
                    xtreme ? " (" + gm.store().GetString(keys::kXtremeMode) + ")" : std::string(), ", type ",
                    level ? level->levelindex : -1, ", ", gm.enemies, " opponents, location ",
                    env >= 0 && env < 6 ? kLocationNames[env] : "unknown");
}

}  // namespace

void GManger::Start() {
  engine().time().setTimeScale(1.0f);
  RunWide().enemyDown = 0;

  lapTime_manager = gameObject().GetComponent<LapTimeManager>();
  if (!lapTime_manager) engine::log::Warn("GManger: no LapTimeManager beside the scene manager");
  if (!AManager) AManager = gameObject().GetComponent<AudioManager>();
  if (AManager) AManager->gameManager = this;
  else engine::log::Warn("GManger: no AudioManager set in the scene");

  adverts = scene().FindObjectOfType<engine::Advertising>();
  if (adverts) adverts->setBackReference(this);

  if (engine().systemMemoryMb() > kFarPlaneMemoryMb && backviewcam) backviewcam->gameObject().SetActive(true);

  // The level is built as it is selected, the first step of spawning: the trucks start on its
  // points, then the location dressing reaches its road like the rest of the scenery.
  SpawnTrucks();
  // The trucks stand on the grid through the loading screen, the intro and the lights: control
  // comes at green, not a second into the loading screen.
  SetTrucksControl(false);
  LogEvent(*this);
  SetEnv();
  RemoveMudTexture();
  StartSequence(RecontinueGame());
  CarPosSet();
  SetController();
  CheckSound();
  CheckNosGuide();
  Set_Analytics();
  checkgear();
  QualityCheckSettings();
}

engine::Sequence GManger::RecontinueGame() {
  const bool xtreme = ModeOf(*this) == EventMode::Xtreme;
  ShowObject(LoadingScreen, true, "LoadingScreen");
  if (const LevelData* level = CurrentLevelData()) {
    if (auto type = LoadingTypeText(*level, xtreme)) SetLabel(leveltype, *type, "leveltype");
    SetLabel(levelprice, std::to_string(level->racePrice), "levelprice");
  }
  co_await engine::WaitSeconds(1.0);

  PlaceIntroCamera();
  auto* follow = animcam ? animcam->GetComponent<engine::SmoothFollow>() : nullptr;
  if (follow) follow->target = CameraPivot();
  else engine::log::Warn("GManger: the intro camera 'animcam' or its SmoothFollow is not set");
  SetTrucksControl(false);
  ShowObject(LoadingScreen, false, "LoadingScreen");
  SetLabel(leveltype, "", "leveltype");
  SetLabel(levelprice, "", "levelprice");

  if (!xtreme && OpensARaceGroup(currentlevel)) StartSequence(ControllerCheck());
  else Startcam = true;
}

engine::Sequence GManger::ControllerCheck() {
  const int accepted = store().GetInt(keys::kAutoController);
  if (accepted != 0) {
    // Only 1 is ever written. Another value comes from a hand-edited save; it counts as accepted,
    // since waiting for a prompt that never shows would leave the event stuck before its start.
    if (accepted != 1) engine::log::Warn("GManger: saved \"autocontroller\" is ", accepted, "; taken as accepted");
    Startcam = true;
    co_return;
  }
  co_await engine::WaitSeconds(1.0);
  ShowObject(setcontroller, true, "setcontroller");
  co_await engine::WaitSeconds(3.0);
  ShowObject(setcontroller, false, "setcontroller");
  Startcam = true;
}

void GManger::DefaultControllerSet() {
  store().SetInt(keys::kAutoController, 1);
  ShowObject(setcontroller, false, "setcontroller");
  Startcam = true;
}

engine::GameObject* GManger::CameraPivot() const {
  engine::GameObject* pivot = racemanager ? racemanager->Rotator.get() : nullptr;
  if (!pivot) engine::log::Warn("GManger: the player's truck has no camera pivot 'Rotator'");
  return pivot;
}

void GManger::PlaceIntroCamera() {
  const LevelData* level = CurrentLevelData();
  if (!animcam || !level || !level->camref) {
    engine::log::Warn("GManger: the intro camera or the level's camera pose 'camref' is not set");
    return;
  }
  const engine::Transform& pose = level->camref->transform();
  animcam->transform().setPosition(pose.position());
  animcam->transform().setLocalRotation(pose.localRotation());
}

void GManger::SetTrucksControl(bool on) {
  // Asked of the truck itself: right after the spawn its own start has not yet cached it.
  auto* controller = racemanager ? racemanager->gameObject().GetComponent<engine::CarController>() : nullptr;
  if (controller) controller->canControl = on;
  else engine::log::Warn("GManger: the player's truck has no car controller to switch");
  for (const auto& enemy : Totalenemy)
    if (enemy)
      if (auto* car = enemy->GetComponent<engine::CarController>()) car->canControl = on;
}

}  // namespace mt
