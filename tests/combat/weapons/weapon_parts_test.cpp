// The armed truck templates' weapons on a real track of flat road, trucks facing each other as
// they meet in a fight: the enemy's guns and launcher find the player's truck, and the player's
// turret, barrel gun and launcher find the enemy.
#include <gtest/gtest.h>

#include "combat/EnemyManager.h"
#include "combat/PlayerManager.h"
#include "combat/weapons/WeaponButtons.h"
#include "combat/weapons/Enemylauncher.h"
#include "content/common/Layers.h"
#include "content/scenes/CombatTrucks.h"
#include "platform/core/Paths.h"
#include "platform/scene/Renderers.h"
#include "platform/store/SaveStore.h"
#include "startup/SaveKeys.h"
#include "tests/combat/ArmedEventsLog.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/physics_test_objects.h"

namespace mt {
namespace {

struct WeaponPartsTest : ::testing::Test {
  test::EngineFixture fx;
  content::CombatTruckTemplates made = content::BuildCombatTruckTemplates(engine::DataDir() / "vehicles", nullptr);
  test::ArmedEventsLog* gm = nullptr;
  PlayerManager* pm = nullptr;
  EnemyManager* em = nullptr;

  /// The first combat truck and the first enemy, `gap` metres apart, nose to nose.
  void Meet(float gap, bool enemyArmed) {
    fx.Load([&](engine::Scene& s) {
      content::layers::ConfigureCollisionMatrix(test::Physics(s));
      gm = &s.CreateObject("Manager").AddComponent<test::ArmedEventsLog>();
      engine::Collider& road = test::AddFlatGround(s, 400.0f, content::layers::kGround);
      road.gameObject().setTag("Ground");
      pm = s.Instantiate(made.player[0]).GetComponent<PlayerManager>();
      pm->gm = gm;
      engine::GameObject& enemy = s.Instantiate(made.enemies[0], {0.0f, 0.0f, gap}, engine::EulerToQuat({0, 180, 0}));
      em = enemy.GetComponent<EnemyManager>();
      em->gm = gm;
      em->Weapons->SetActive(enemyArmed);
      gm->enemies.emplace_back(&enemy);
    });
    fx.RunFor(1.0);  // the trucks settle on their springs
  }
};

TEST_F(WeaponPartsTest, AnEnemyTrucksGunsAndLauncherFindThePlayerAhead) {
  Meet(30.0f, true);
  const float before = pm->health.points;
  fx.RunFor(4.0);
  EXPECT_LT(pm->health.points, before);
  EXPECT_LT(em->Launcherobj->GetComponent<Enemylauncher>()->Missiles, Enemylauncher::kStartingMissiles);
  EXPECT_GE(gm->Count("playmissileAgain"), 1);
}

// A reticle is a frame round the aim: no face of it covers its middle, where the target shows.
TEST_F(WeaponPartsTest, ThePlayersReticlesLeaveTheirMiddleOpen) {
  Meet(30.0f, false);
  int reticles = 0;
  for (const engine::MeshRenderer* sprite : fx.scene().FindObjectsOfType<engine::MeshRenderer>(true)) {
    const std::string& name = sprite->gameObject().name();
    if (name != "GunAim" && name != "BarrelAim" && name != "LauncherAim") continue;
    ++reticles;
    const engine::Mesh& mesh = *sprite->mesh;
    const float half = mesh.boundsMax().x;
    const auto side = [](glm::vec2 p, glm::vec2 q) { return p.x * q.y - p.y * q.x; };
    // Points about the middle, seen along the aim, off the diagonals a square's faces are cut on.
    for (const glm::vec2 middle : {glm::vec2(0.21f, 0.13f), glm::vec2(-0.13f, 0.21f), glm::vec2(-0.21f, -0.13f)}) {
      const glm::vec2 m = middle * half;
      for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec2 a(mesh.positions[mesh.indices[i]]), b(mesh.positions[mesh.indices[i + 1]]),
            c(mesh.positions[mesh.indices[i + 2]]);
        const float ab = side(b - a, m - a), bc = side(c - b, m - b), ca = side(a - c, m - c);
        const bool covers = (ab > 0 && bc > 0 && ca > 0) || (ab < 0 && bc < 0 && ca < 0);
        EXPECT_FALSE(covers) << name << " triangle " << i / 3;
      }
    }
  }
  EXPECT_EQ(reticles, 3);
}

TEST_F(WeaponPartsTest, ThePlayersGunsAndLauncherFindTheEnemyAhead) {
  fx.store().SetInt(keys::kManualGunBullets, 20);
  fx.store().SetInt(keys::kBarrelGunBullets, 20);
  fx.store().SetInt(keys::kMissiles, 2);
  Meet(30.0f, false);
  pm->ManualGun = pm->barrelgun = pm->launcherbool = true;
  struct Step {
    void (*press)(PlayerManager&);
    void (*release)(PlayerManager&);
    const char* weapon;
  };
  const Step steps[] = {{gunFire, stopfire, "turret"}, {BarrelFire, Barrelstop, "barrel gun"}, {missileFire, nullptr, "launcher"}};
  for (const Step& step : steps) {
    const float before = em->health.points;
    step.press(*pm);
    fx.RunFor(0.3);
    if (step.release) step.release(*pm);
    fx.RunFor(1.0);
    EXPECT_LT(em->health.points, before) << step.weapon;
    em->health = TruckHealth{};
  }
}

TEST_F(WeaponPartsTest, TheAutomaticGunLocksOnTheEnemyAheadAndWearsItDown) {
  // The turret aims at the middle of the enemy's body: aimed at its origin, down at the wheels,
  // it looks at the road, the gauge empties every frame and the gun never fires.
  fx.store().SetInt(keys::kAutoGunBullets, 40);
  Meet(30.0f, false);
  pm->AutomaticGun = true;
  pm->autoFireOn = true;
  const float before = em->health.points;
  fx.RunFor(3.0);
  EXPECT_FLOAT_EQ(gm->lockOn, 1.0f);
  EXPECT_EQ(gm->lockOnText, "enemy locked");
  EXPECT_LT(em->health.points, before);
}

}  // namespace
}  // namespace mt
