#pragma once
// What a level record sets on its level object: the type, the prize, the mode flags, the limits
// and the times. Plain numbers, read whole from the level files by the scene builder; LevelData
// carries them beside the places and routes of the level's track.
namespace mt {

struct LevelSettings {
  int levelindex = 0;  // level type code (LevelTypes.h)
  int racePrice = 0;   // the prize shown on the loading screen, base of the rewards
  bool RaceMode = false;
  bool CheckPoint = false;
  bool combatmode = false;
  bool survivalMode = false;
  int qualifyTime = 0;          // seconds allowed for the xtreme qualifying run
  int TotalEnemies = 0;         // opponents
  int laps = 0;                 // laps of a lap level
  int checkpoints = 0;          // checkpoints of a checkpoint level
  int checkpointtime = 0;       // seconds each checkpoint adds to the countdown
  int checkpointstarttime = 0;  // countdown seconds at the start
  int survivallevelTime = 0;    // seconds of the first survival stage
};

}  // namespace mt
