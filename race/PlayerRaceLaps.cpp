// The player truck's laps, checkpoints and finish, and the hand-over to the finish sequence.
#include <string>

#include "race/LapTimeManager.h"
#include "race/PlayerRace_Manager.h"
#include "race/RaceEvents.h"
#include "race/RaceHud.h"

namespace mt {

void PlayerRace_Manager::CountLap(engine::GameObject& lapLine) {
  const auto level = LevelRecord();
  if (!level) return;
  ++lap;
  gm->hud().ShowLaps(lap, level->laps);
  gm->BestTime(1);
  if (lap <= level->laps) ReloadPositionMarkers();
  if (lap == level->laps) {
    gm->finalLapcheck();
  } else if (lap > level->laps) {
    playerpos = Place();
    lap = level->laps;
    gm->hud().ShowLaps(lap, level->laps);
    lapcompleted = true;
    SetControl(false);
    HandOverFinish(lapLine);
    RaceFinish = true;
  }
  lapcountercheck = false;
}

void PlayerRace_Manager::PassCheckpoint(engine::GameObject& checkpointObject) {
  if (LapTimeManager* clocks = gm->Clocks()) clocks->checkstarttime += clocks->checkPointtimer;
  StartSequence(gm->UnhideObject(&checkpointObject));
  checkpointObject.SetActive(false);
  const auto level = LevelRecord();
  if (!level) return;
  ++checkpoint;
  gm->hud().ShowCheckpoints(checkpoint, level->checkpoints);
  if (checkpoint != level->checkpoints) return;
  // The last checkpoint wins the race: no opponent runs a countdown.
  playerpos = 1;
  SetControl(false);
  gm->hud().ShowFinishSign();
  StartFinishSequence();
  FreezeOpponents();
}

void PlayerRace_Manager::CrossFinishLine(engine::GameObject& finishLine) {
  RaceFinish = true;
  SetControl(false);
  playerpos = Place();
  HandOverFinish(finishLine);
}

void PlayerRace_Manager::HandOverFinish(engine::GameObject& trigger) {
  gm->hud().ShowFinishSign();
  StartFinishSequence();
  FreezeOpponents();
  trigger.SetActive(false);
}

void PlayerRace_Manager::StartFinishSequence() {
  // The run ends here: no clock runs on into the result, so a countdown cannot fail a
  // finished run in the seconds before the result screen.
  RaceFinish = true;
  LapTimeManager* clocks = gm->Clocks();
  if (clocks) clocks->StopClocks();
  const std::string finalTime = clocks ? clocks->rawfinal : std::string();
  // The finish is the scene manager's own sequence: it runs on even if the truck goes.
  gm->StartSequence(gm->FinishRace(Place(), playerName, &gameObject(), finalTime));
}

void PlayerRace_Manager::FreezeOpponents() { gm->FreezeEnemyPosRaceMode(); }

void PlayerRace_Manager::ReloadPositionMarkers() {
  const auto level = LevelRecord();
  if (!level) return;
  for (const auto& marker : level->playerMarkers)
    if (marker) marker->SetActive(true);
}

}  // namespace mt
