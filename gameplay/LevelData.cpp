#include "gameplay/LevelData.h"

#include "gameplay/GManger.h"

namespace mt {

LevelData::LevelData() : LevelData(LevelSettings{}) {}

LevelData::LevelData(const LevelSettings& settings) : LevelSettings(settings) {
  DefineRoutine("survivalNextLevel", &LevelData::survivalNextLevel);
}

void LevelData::survivalNextLevel() {
  ++survivallevel_counter;
  GManger::enemyDown = 0;
}

}  // namespace mt
