// The armed truck templates as the spawner finds them: wired weapons, bubble, bar and marker,
// each enemy with its own number and its own paint, and the wreck that bangs as it appears.
#include <gtest/gtest.h>

#include <set>

#include "combat/EnemyManager.h"
#include "combat/HealthBar.h"
#include "combat/PlayerManager.h"
#include "combat/Sheild.h"
#include "content/scenes/CombatTrucks.h"
#include "platform/audio/Audio.h"
#include "platform/core/Paths.h"
#include "platform/scene/Renderers.h"
#include "tests/combat/ArmedEventsLog.h"
#include "tests/support/EngineFixture.h"

namespace mt {
namespace {

// Instantiates the armed truck templates and the wreck in a live scene and checks what comes out
// before any event set-up touches it. The templates are built anew for each test, and SetUp adds
// the log that stands in for the manager. fx is declared before made, so the engine exists before
// the templates are built and outlives them.
struct CombatTrucksTest : ::testing::Test {
  test::EngineFixture fx;
  content::CombatTruckTemplates made = content::BuildCombatTruckTemplates(engine::DataDir() / "vehicles", nullptr);
  test::ArmedEventsLog* gm = nullptr;

  void SetUp() override {
    fx.Load([&](engine::Scene& s) { gm = &s.CreateObject("Manager").AddComponent<test::ArmedEventsLog>(); });
  }
};

TEST_F(CombatTrucksTest, EveryPlayerTruckComesArmedWithItsBubbleAndItsHealth) {
  ASSERT_EQ(made.player.size(), 4u);
  std::set<float> healths;
  for (const auto& make : made.player) {
    engine::GameObject& truck = fx.scene().Instantiate(make);
    auto* pm = truck.GetComponent<PlayerManager>();
    ASSERT_NE(pm, nullptr) << truck.name();
    // Set before the first frame, so the manager is already there when the truck starts.
    pm->gm = gm;
    fx.RunFrames(1);
    healths.insert(pm->health.points);
    EXPECT_TRUE(pm->_ActivatedGun && pm->Gun_Yaxes && pm->fire && pm->carblastSound) << truck.name();
    ASSERT_TRUE(pm->carBody) << truck.name();
    // The body wears the very material that maintex points at, so a change made through maintex
    // shows on the truck.
    EXPECT_EQ(pm->carBody->materials.front(), pm->maintex) << truck.name();
    ASSERT_TRUE(pm->carSheild) << truck.name();
    EXPECT_FALSE(pm->carSheild->activeSelf()) << truck.name();
    EXPECT_FALSE(pm->fire->activeSelf()) << truck.name();
    // Earlier trucks stay in the scene, so this also shows that each bubble finds its own truck
    // and not the first one.
    EXPECT_EQ(pm->carSheild->GetComponent<Sheild>()->Pm.get(), pm) << "wired at start: " << truck.name();
  }
  // Two different values are enough; some trucks may share the same health.
  EXPECT_GT(healths.size(), 1u) << "the trucks differ in health";
}

TEST_F(CombatTrucksTest, EnemiesHaveTheirOwnNumbersPaintBarsAndMarkers) {
  ASSERT_EQ(made.enemies.size(), 4u);
  // No frame is run in this test, so the hidden states checked below are those the trucks are
  // instantiated with.
  std::set<int> numbers;
  std::set<const engine::Material*> paints;
  for (const auto& make : made.enemies) {
    engine::GameObject& truck = fx.scene().Instantiate(make);
    auto* em = truck.GetComponent<EnemyManager>();
    ASSERT_NE(em, nullptr) << truck.name();
    numbers.insert(em->Carnumber);
    // Compared by address, which works because the trucks stay in the scene and keep their
    // materials alive.
    paints.insert(em->carMat.get());
    ASSERT_TRUE(em->EnemyHealth && em->enemy_Healthpnl && em->Enemytargetimage && em->Weapons) << truck.name();
    EXPECT_FALSE(em->enemy_Healthpnl->activeSelf()) << "the event set-up shows the bar: " << truck.name();
    EXPECT_FALSE(em->Weapons->activeSelf()) << "armed at the green light: " << truck.name();
    EXPECT_FALSE(em->Enemytargetimage->activeSelf()) << truck.name();
    ASSERT_TRUE(em->enemyUIname) << truck.name();
    EXPECT_FALSE(em->enemyUIname->text.empty()) << truck.name();
    EXPECT_FALSE(em->enemyUIname->gameObject().activeSelf()) << "the spawner shows the name: " << truck.name();
    EXPECT_EQ(em->torqueSpeed.size(), 4u);
    EXPECT_EQ(em->TopSpeed.size(), 2u);
    // The colour is passed in, not worked out from 0.2, so this checks that the strip's own
    // material takes the paint for Red.
    em->EnemyHealth->Show(0.2f, HealthColour::Red);
    const auto* strip = em->EnemyHealth->fill->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(strip->material()->color(), BarPaint(HealthColour::Red)) << truck.name();
  }
  EXPECT_EQ(numbers.size(), 4u);
  EXPECT_EQ(paints.size(), 4u) << "a burnt enemy burns alone";
  // A second truck from the first template must bring a material that is not among the four
  // collected, or burning one would burn both.
  const auto* again = fx.scene().Instantiate(made.enemies[0]).GetComponent<EnemyManager>();
  EXPECT_EQ(paints.count(again->carMat.get()), 0u) << "two trucks of one kind do not share paint";
}

TEST_F(CombatTrucksTest, TheWreckBangsAsItAppearsAndGoesEightSecondsLater) {
  // No frame runs before the first checks, so the bang has to start during instantiation. The Ref
  // may be asked after the wreck is gone, while sound is a plain pointer and must not be.
  engine::Ref<engine::GameObject> wreck = &fx.scene().Instantiate(content::WreckTemplate());
  auto* sound = wreck->GetComponent<engine::AudioSource>();
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_TRUE(wreck->transform().Find("Explosion")->gameObject().activeSelf());
  fx.RunFor(7.9);
  EXPECT_TRUE(wreck);
  fx.RunFor(0.2);
  EXPECT_FALSE(wreck);
}

}  // namespace
}  // namespace mt
