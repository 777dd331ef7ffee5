// The small scene components: the localized label, the prop rotator, the scrolling texture, the
// showcase truck and the sphere probe.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "menu/MainViewCar.h"
#include "menu/Rotate.h"
#include "menu/SpherecastTest.h"
#include "menu/TextureMoving.h"
#include "platform/scene/Renderers.h"
#include "platform/store/SaveStore.h"
#include "startup/Localization.h"
#include "startup/SaveKeys.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/physics_test_objects.h"

namespace {

using mt::test::EngineFixture;

// Compares by straight distance and prints both vectors on failure. Angles go through it as plain
// numbers, so 359.9 and 0 degrees count as far apart.
void ExpectNear(glm::vec3 a, glm::vec3 b) {
  EXPECT_NEAR(glm::distance(a, b), 0.0f, 1e-3f) << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}

// The localized label rule: 1 (Arabic) through the shaping component, any other as plain text.
class LocalizedLabel : public ::testing::TestWithParam<int> {};

TEST_P(LocalizedLabel, ShowsItsEntryForTheSavedLanguageWhenEnabled) {
  const int language = GetParam();
  EngineFixture fx;
  engine::Text* text = nullptr;
  engine::RtlText* shaper = nullptr;
  mt::Localization* label = nullptr;
  engine::Scene& scene = fx.Load([&](engine::Scene& s) {
    engine::GameObject& o = s.CreateObject("Title");
    text = &o.AddComponent<engine::Text>();
    shaper = &o.AddComponent<engine::RtlText>();
    label = &o.AddComponent<mt::Localization>();
    label->targetText = text;
    label->languages = {"Garage", "المرآب", "Atelier"};
    label->plainAlign = engine::TextAlign::Left;
  });
  (void)scene;
  fx.store().SetInt(mt::keys::kLanguage, language);
  // The language was saved after the scene had loaded. Switching the object off and on again runs
  // the label's enable step, which is where it reads the saved language.
  label->gameObject().SetActive(false);
  label->gameObject().SetActive(true);
  const bool rightToLeft = language == 1;
  EXPECT_EQ(text->text, rightToLeft ? engine::ShapeRightToLeft("المرآب") : label->languages[std::size_t(language)]);
  EXPECT_EQ(shaper->enabled(), rightToLeft);
  // The test never assigns localizeText, so the label has to find the shaping component on its own
  // object.
  EXPECT_EQ(label->localizeText.get(), shaper);
  EXPECT_EQ(text->rightToLeft, rightToLeft);
  // Left is the plainAlign set above. Arabic overrides it with Right, so the configured alignment
  // applies to left-to-right text alone.
  EXPECT_EQ(text->align, rightToLeft ? engine::TextAlign::Right : engine::TextAlign::Left);
}

INSTANTIATE_TEST_SUITE_P(Languages, LocalizedLabel, ::testing::Values(0, 1, 2));

// A scene with a single rotating object. `rotate` points into the scene that `fx` owns, so it is
// valid for as long as the Prop lives.
struct Prop {
  EngineFixture fx;
  mt::Rotate* rotate = nullptr;
  explicit Prop(glm::vec3 at, glm::vec3 angles) {
    fx.Load([&](engine::Scene& s) {
      engine::GameObject& o = s.CreateObject("Sign");
      // The pose is set before the component is added, so whenever the component records its home
      // pose it sees these values and not the origin.
      o.transform().setPosition(at);
      o.transform().setEulerAngles(angles);
      rotate = &o.AddComponent<mt::Rotate>();
    });
  }
  engine::Transform& t() { return rotate->transform(); }
};

TEST(Rotate, ADisabledPropGoesBackToWhereItStarted) {
  const glm::vec3 home{2, 1, -3};
  Prop prop(home, {0, 30, 0});
  prop.rotate->rotate = true;
  prop.rotate->Translate = true;
  prop.rotate->rotationAxis = mt::Rotate::Axis::y;
  prop.rotate->direction = mt::Rotate::Direction::z;
  prop.fx.RunFor(1.0);
  // Proves the prop really left home; without this, the return below would also pass for a prop
  // that never moved.
  ASSERT_GT(glm::distance(prop.t().position(), home), 1.0f);
  // Disabling is what triggers the return, and it restores both the position and the angles, not
  // just the one that changed most.
  prop.rotate->setEnabled(false);
  ExpectNear(prop.t().position(), home);
  ExpectNear(prop.t().eulerAngles(), {0, 30, 0});
}

TEST(Rotate, AnticlockwiseTurnsTheOtherWayButStillMovesForward) {
  Prop prop({0, 0, 0}, {0, 0, 0});
  prop.rotate->rotate = true;
  prop.rotate->anticlockrotate = true;
  prop.rotate->rotationAxis = mt::Rotate::Axis::y;
  prop.rotate->RotationSpeed = 10.0f;
  prop.rotate->Translate = true;
  prop.rotate->direction = mt::Rotate::Direction::x;
  prop.rotate->directionSpeeed = 1.0f;
  prop.fx.RunFor(1.0);
  // Ten degrees a second backwards for one second is -10, which Euler angles in the range 0 to 360
  // report as 350.
  EXPECT_NEAR(prop.t().eulerAngles().y, 350.0f, 0.5f);
  // It moved along its own right the whole time: about one unit, to the right of where it began.
  EXPECT_NEAR(glm::length(prop.t().position()), 1.0f, 0.05f);
  // The heading turns by ten degrees on the way, so the path bends slightly. The end point is
  // still almost one unit out and nearly all of it along x, and the positive sign shows that the
  // reversed turn did not reverse the movement.
  EXPECT_GT(prop.t().position().x, 0.9f);
}

TEST(Rotate, AnAxisOutsideTheThreeTurnsAndMovesNothing) {
  Prop prop({1, 2, 3}, {0, 0, 0});
  prop.rotate->rotate = true;
  prop.rotate->Translate = true;
  // Values that none of the named axes or directions has, one above the range and one below it.
  // Both have to be treated as no axis at all, with the two switches still on.
  prop.rotate->rotationAxis = mt::Rotate::Axis(5);
  prop.rotate->direction = mt::Rotate::Direction(-1);
  prop.fx.RunFor(0.5);
  ExpectNear(prop.t().position(), {1, 2, 3});
  ExpectNear(prop.t().eulerAngles(), {0, 0, 0});
}

TEST(TextureMoving, APausedScrollResumesAtTheOffsetTheTimeGives) {
  EngineFixture fx;
  mt::textureMoving* scroll = nullptr;
  std::shared_ptr<engine::Material> shared = engine::Material::Make("water", glm::vec4(1));
  fx.Load([&](engine::Scene& s) {
    engine::GameObject& o = s.CreateObject("Water");
    o.AddComponent<engine::MeshRenderer>().setMaterial(shared);
    scroll = &o.AddComponent<mt::textureMoving>();
  });
  fx.RunFor(1.0);
  ASSERT_NE(scroll->mat, nullptr);
  // The component scrolls its own copy of the material. Other objects using the shared one would
  // otherwise scroll along with it.
  EXPECT_NE(scroll->mat, shared.get()) << "the scroll moved the shared material";
  // Called by name here and directly further down: both routes reach the same toggle, the first
  // pausing the scroll and the second resuming it.
  scroll->CallRoutine("DoActivateTrigger");
  const glm::vec2 paused = scroll->mat->mainTextureOffset();
  fx.RunFor(1.0);
  EXPECT_EQ(scroll->mat->mainTextureOffset(), paused);
  scroll->DoActivateTrigger();
  fx.RunFor(0.5);
  const float t = float(fx.time().time());
  // The offset comes from the running time, not from the time spent scrolling. After about 2.5
  // seconds it should be near (-0.125, 0.625). Adding up just the 1.5 seconds of movement would
  // give (-0.075, 0.375), well outside the tolerance.
  EXPECT_NEAR(scroll->mat->mainTextureOffset().x, -0.05f * t, 0.02f);
  EXPECT_NEAR(scroll->mat->mainTextureOffset().y, 0.25f * t, 0.02f);
}

TEST(MainViewCar, ShowsExactlyTheTruckItDrew) {
  // The draw depends on the engine's seed, so fixed seeds keep each run repeatable while still
  // trying several draws.
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    engine::EngineConfig config = EngineFixture::DefaultConfig();
    config.seed = seed;
    EngineFixture fx(config);
    mt::MainViewCar* stand = nullptr;
    std::vector<engine::GameObject*> cars;
    fx.Load([&](engine::Scene& s) {
      for (int i = 0; i < 4; ++i) cars.push_back(&s.CreateObject("car" + std::to_string(i + 1)));
      stand = &s.CreateObject("Showcase").AddComponent<mt::MainViewCar>();
      stand->car1 = cars[0];
      stand->car2 = cars[1];
      stand->car3 = cars[2];
      stand->car4 = cars[3];
    });
    fx.RunFrames(1);
    ASSERT_GE(stand->counter, 0);
    ASSERT_LE(stand->counter, 3);
    // The counter starts at 0 while the car fields start at 1, so counter 0 must show car1 and
    // hide the other three.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cars[std::size_t(i)]->activeSelf(), i == stand->counter) << "seed " << seed;
  }
}

}  // namespace

namespace {

TEST(SpherecastTest, KeepsWhatItsForwardSweepHitsAndNothingOnceItIsGone) {
  mt::test::EngineFixture fx;
  mt::SpherecastTest* probe = nullptr;
  engine::GameObject* wall = nullptr;
  fx.Load([&](engine::Scene& s) {
    wall = &mt::test::AddBox(s, "Wall", {0, 0, 10}, {4, 4, 1}, 0.0f, 3).gameObject();
    // On the same layer as the wall but on the opposite side, so a sweep that went backwards would
    // report the wrong object.
    mt::test::AddBox(s, "Behind", {0, 0, -10}, {4, 4, 1}, 0.0f, 3);
    engine::GameObject& o = s.CreateObject("Probe");
    probe = &o.AddComponent<mt::SpherecastTest>();
    probe->layerMask = engine::LayerBit(3);
  });
  fx.RunFrames(2);
  EXPECT_EQ(probe->CurrentHitObject.get(), wall);
  // The sweep's distance is how far the sphere's centre travels: 10 to the middle of the wall,
  // less 0.5 for half its thickness and 0.5 for the sphere's radius, which makes 9.
  EXPECT_NEAR(probe->currentHitDistance, 10.0f - 0.5f - 0.5f, 0.05f);
  probe->layerMask = engine::LayerBit(4);  // nothing on that layer
  fx.RunFrames(1);
  EXPECT_EQ(probe->CurrentHitObject.get(), nullptr);
  // A sweep without a hit clears the remembered object and reports the full reach, so a reader of
  // the distance sees no leftover value.
  EXPECT_FLOAT_EQ(probe->currentHitDistance, probe->maxDistance);
}

}  // namespace
