// What a muzzle sees when several weapons and the computer ask about the same line in one frame:
// one sweep answers them all, yet a target that moved, a prop switched on, a turned muzzle or a
// longer reach is never answered from an old sweep.
#include "combat/weapons/WeaponSight.h"
#include "tests/combat/weapons/WeaponRange.h"

namespace mt {
namespace {

struct WeaponSightTest : test::WeaponRange {
  engine::GameObject* muzzle = nullptr;
  EnemyManager* enemy = nullptr;
  Damageable* prop = nullptr;

  /// A muzzle on the player's nose looking along +Z, an enemy 20 m ahead (its hull's face at
  /// 18 m) and a mine at 10 m, switched off.
  void SetUp() override {
    Build([&](engine::Scene& s) {
      muzzle = &Muzzle(s, pm->gameObject(), {0.0f, 0.0f, 2.5f});
      enemy = &Enemy(s, 1, {0.0f, 0.0f, 20.0f});
      prop = &Prop(s, {0.0f, 0.0f, 10.0f});
      prop->gameObject().GetComponent<engine::Collider>()->setEnabled(false);
    });
  }
  engine::GameObject* Seen(float reach = 200.0f) {
    const auto hit = LookAlong(muzzle, 0.5f, reach, test::kPlayerSight);
    return hit ? hit->object : nullptr;
  }
};

TEST_F(WeaponSightTest, ATargetDrivingIntoTheLineIsSeenFromTheNextFrameOn) {
  enemy->transform().setPosition({8.0f, 0.0f, 20.0f});
  fx->RunFrames(1);
  EXPECT_EQ(Seen(), nullptr);
  enemy->transform().setPosition({0.0f, 0.0f, 20.0f});
  fx->RunFrames(1);
  EXPECT_EQ(Seen(), &enemy->gameObject());
}

TEST_F(WeaponSightTest, APropSwitchedOnMidFrameIsSeenAtOnce) {
  ASSERT_EQ(Seen(), &enemy->gameObject());
  prop->gameObject().GetComponent<engine::Collider>()->setEnabled(true);
  EXPECT_EQ(Seen(), &prop->gameObject());
}

TEST_F(WeaponSightTest, EachReachAndEachTurnOfTheMuzzleGetsItsOwnAnswerInOneFrame) {
  EXPECT_EQ(Seen(10.0f), nullptr) << "the enemy is beyond a short reach";
  EXPECT_EQ(Seen(), &enemy->gameObject()) << "a longer reach looks farther than the short one did";
  EXPECT_EQ(Seen(10.0f), nullptr) << "a short reach keeps only what lies within it";
  EXPECT_EQ(Seen(19.0f), &enemy->gameObject());
  muzzle->transform().setLocalEulerAngles({-60.0f, 0.0f, 0.0f});
  EXPECT_EQ(Seen(), nullptr) << "turned up at the sky";
  muzzle->transform().setLocalEulerAngles({0.0f, 0.0f, 0.0f});
  EXPECT_EQ(Seen(), &enemy->gameObject());
}

}  // namespace
}  // namespace mt
