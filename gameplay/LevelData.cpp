#include "gameplay/LevelData.h"

#include "startup/RunWide.h"

namespace mt {

LevelData::LevelData() { DefineRoutine("survivalNextLevel", &LevelData::survivalNextLevel); }

void LevelData::survivalNextLevel() {
  ++RunWide().survivallevel_counter;
  RunWide().enemyDown = 0;
}

}  // namespace mt
