// The enemies drive harder as the combat levels go on, and the race levels leave them alone.
#include <gtest/gtest.h>

#include "combat/EnemySpeedRules.h"

namespace mt {
namespace {

TEST(EnemySpeedRules, EachLevelBandTakesItsTorqueAndTopSpeed) {
  struct Case {
    int level;
    int torque, topSpeed;  // -1: the template's own engine
  };
  const Case cases[] = {{0, -1, -1},  {35, -1, -1}, {36, 0, 0}, {39, 0, 0}, {40, 1, 0}, {42, 1, 0},
                        {43, 2, 1},   {46, 2, 1},   {47, 3, 1}, {56, 3, 1}, {-3, -1, -1}};
  for (const Case& c : cases) {
    const auto step = EnemyEngineStep(c.level);
    EXPECT_EQ(step ? step->torque : -1, c.torque) << "level " << c.level;
    EXPECT_EQ(step ? step->topSpeed : -1, c.topSpeed) << "level " << c.level;
  }
}

}  // namespace
}  // namespace mt
