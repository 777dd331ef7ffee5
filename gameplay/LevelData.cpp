/*
 * Gives a level its settings and registers survivalNextLevel under its name, so that it can be
 * started by that string.
 */
#include "gameplay/LevelData.h"

#include "startup/RunWide.h"

namespace mt {

LevelData::LevelData() : LevelData(LevelSettings{}) {}

LevelData::LevelData(const LevelSettings& settings) : LevelSettings(settings) {
  DefineRoutine("survivalNextLevel", &LevelData::survivalNextLevel);
}

void LevelData::survivalNextLevel() {
  ++RunWide().survivallevel_counter;
  RunWide().enemyDown = 0;
}

}  // namespace mt
