// Sphere and ray casts: the nearest hit among the layers the mask lets through.
#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "tests/support/physics_test_objects.h"

namespace mt::test {
namespace {

using namespace engine;

struct Cast {
  const char* what;
  float radius;
  float length;
  LayerMask mask;
  TriggerInteraction triggers;
  bool hitTriggersByDefault;
  const char* expectHit;  // "" for a miss
  float expectDistance;
};

class PhysicsCasts : public ::testing::TestWithParam<Cast> {};

// Along +Z from the origin: a trigger (layer 5) at 5 m, a box (layer 3) at 10 m, a box (layer 4)
// at 20 m, each 1 m thick.
TEST_P(PhysicsCasts, ReportNearestHitTheMaskAllows) {
  const Cast& cast = GetParam();
  EngineFixture fixture;
  fixture.Load([](Scene& s) {
    AddBox(s, "Mist", {0, 0, 5}, {2, 2, 1}, 0.0f, 5, true);
    AddBox(s, "Near", {0, 0, 10}, {2, 2, 1}, 0.0f, 3);
    AddBox(s, "Far", {0, 0, 20}, {2, 2, 1}, 0.0f, 4);
  });
  fixture.RunFrames(1);
  PhysicsWorld& physics = Physics(fixture.scene());
  physics.queriesHitTriggers = cast.hitTriggersByDefault;
  const std::optional<RaycastHit> hit =
      physics.SphereCast({0, 0, 0}, cast.radius, {0, 0, 1}, cast.length, cast.mask, cast.triggers);
  if (std::string(cast.expectHit).empty()) {
    EXPECT_FALSE(hit) << "hit " << hit->gameObject->name();
    return;
  }
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject->name(), cast.expectHit);
  EXPECT_EQ(hit->collider, hit->gameObject->GetComponent<Collider>());
  EXPECT_NEAR(hit->distance, cast.expectDistance, 0.02f);
  EXPECT_NEAR(hit->point.z, cast.expectDistance + cast.radius, 0.02f) << "the point is on the surface hit";
  EXPECT_NEAR(hit->normal.z, -1.0f, 0.01f);
}

constexpr LayerMask kAll = kAllLayers;
INSTANTIATE_TEST_SUITE_P(
    PhysicsTable, PhysicsCasts,
    ::testing::Values(Cast{"AllLayersTriggersIgnored", 0.25f, 50, kAll, TriggerInteraction::Ignore, true, "Near", 9.25f},
                      Cast{"TriggersHitByDefault", 0.25f, 50, kAll, TriggerInteraction::UseGlobal, true, "Mist", 4.25f},
                      Cast{"DefaultSetToIgnoreTriggers", 0.25f, 50, kAll, TriggerInteraction::UseGlobal, false, "Near", 9.25f},
                      Cast{"NearLayerMaskedOut", 0.25f, 50, ~(LayerBit(3) | LayerBit(5)), TriggerInteraction::Collide, true, "Far", 19.25f},
                      Cast{"OnlyTheTriggersLayer", 0.25f, 50, LayerBit(5), TriggerInteraction::Collide, false, "Mist", 4.25f},
                      Cast{"NoLayerAtAll", 0.25f, 50, 0u, TriggerInteraction::Collide, true, "", 0},
                      Cast{"OutOfReach", 0.25f, 9, LayerBit(3), TriggerInteraction::Ignore, true, "", 0},
                      Cast{"RayIsASphereOfNoRadius", 0.0f, 50, kAll, TriggerInteraction::Ignore, true, "Near", 9.5f}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace mt::test
