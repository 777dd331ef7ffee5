// Sphere and ray casts: the nearest hit among the layers the mask lets through, the sweep that
// tells solids from volumes, and the revision that says when casts may meet something new.
#include <cmath>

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

struct SolidAndVolume {
  const char* what;
  float radius;
  LayerMask mask;
  const char* solid;  // "" for none
  float solidDistance;
  const char* volume;  // "" for none
  float volumeDistance;
};

class PhysicsSweepHits : public ::testing::TestWithParam<SolidAndVolume> {};

std::string NameOf(const std::optional<RaycastHit>& hit) { return hit ? hit->gameObject->name() : ""; }

// Along +Z from the origin: a trigger (layer 5) at 5 m; a thin post (layer 3) at 8 m beside the
// line, which a ray and a thin sphere pass but a 0.5 m sphere grazes at its corner (centre at
// 7.2 m); a wall (layer 4) at 20 m; a trigger (layer 6) behind the wall at 25 m.
TEST_P(PhysicsSweepHits, TellTheNearestSolidAndTheVolumeBeforeItLikeTwoCasts) {
  const SolidAndVolume& c = GetParam();
  EngineFixture fixture;
  fixture.Load([](Scene& s) {
    AddBox(s, "Mist", {0, 0, 5}, {2, 2, 1}, 0.0f, 5, true);
    AddBox(s, "Post", {0.6f, 0, 8}, {0.4f, 4, 1}, 0.0f, 3);
    AddBox(s, "Wall", {0, 0, 20}, {4, 4, 1}, 0.0f, 4);
    AddBox(s, "Haze", {0, 0, 25}, {2, 2, 1}, 0.0f, 6, true);
  });
  fixture.RunFrames(1);
  const PhysicsWorld& physics = Physics(fixture.scene());
  const SweepHits hits = physics.SphereCastHits({0, 0, 0}, c.radius, {0, 0, 1}, 50.0f, c.mask);
  EXPECT_EQ(NameOf(hits.solid), c.solid);
  EXPECT_EQ(NameOf(hits.volume), c.volume);
  if (hits.solid) {
    EXPECT_NEAR(hits.solid->distance, c.solidDistance, 0.02f);
  }
  if (hits.volume) {
    EXPECT_NEAR(hits.volume->distance, c.volumeDistance, 0.02f);
  }
  // The same answers as a cast blind to volumes and one that sees them.
  EXPECT_EQ(NameOf(physics.SphereCast({0, 0, 0}, c.radius, {0, 0, 1}, 50.0f, c.mask, TriggerInteraction::Ignore)),
            c.solid);
  const std::string nearest = *c.volume ? c.volume : c.solid;
  EXPECT_EQ(NameOf(physics.SphereCast({0, 0, 0}, c.radius, {0, 0, 1}, 50.0f, c.mask, TriggerInteraction::Collide)),
            nearest);
}

INSTANTIATE_TEST_SUITE_P(
    PhysicsTable, PhysicsSweepHits,
    ::testing::Values(SolidAndVolume{"ThinSpherePassesThePost", 0.25f, kAll, "Wall", 19.25f, "Mist", 4.25f},
                      SolidAndVolume{"WideSphereGrazesThePost", 0.5f, kAll, "Post", 7.2f, "Mist", 4.0f},
                      SolidAndVolume{"NoVolumeLayer", 0.5f, ~LayerBit(5), "Post", 7.2f, "", 0},
                      SolidAndVolume{"AVolumeBehindTheWallIsNotBeforeIt", 0.25f, ~LayerBit(5), "Wall", 19.25f, "", 0},
                      SolidAndVolume{"OnlyVolumes", 0.5f, LayerBit(5) | LayerBit(6), "", 0, "Mist", 4.0f},
                      SolidAndVolume{"OnlyTheFarVolume", 0.5f, LayerBit(6), "", 0, "Haze", 24.0f},
                      SolidAndVolume{"ASphereOfNoSizeIsARay", 0.0f, kAll, "Wall", 19.5f, "Mist", 4.5f},
                      SolidAndVolume{"ARayPastTheVolumes", 0.0f, ~LayerBit(5), "Wall", 19.5f, "", 0}),
    [](const auto& info) { return std::string(info.param.what); });

// A sweep tipped down over a triangle-mesh ground, as a launcher on a roof looks: the sphere
// touches the ground well before a ray along its centre would.
TEST(PhysicsSweepOverGround, MeetsTheGroundWhereTheSphereFirstTouchesIt) {
  EngineFixture fixture;
  fixture.Load([](Scene& s) { AddFlatGround(s); });
  fixture.RunFrames(1);
  const PhysicsWorld& physics = Physics(fixture.scene());
  const float height = 3.0f, dip = glm::radians(3.0f);
  const glm::vec3 from{0.3f, height, 0.7f}, along{0.0f, -std::sin(dip), std::cos(dip)};
  for (const float radius : {0.25f, 0.5f, 0.8f}) {
    const std::optional<RaycastHit> hit = physics.SphereCast(from, radius, along, 200.0f);
    ASSERT_TRUE(hit) << radius;
    EXPECT_NEAR(hit->distance, (height - radius) / std::sin(dip), 0.05f) << radius;
    EXPECT_NEAR(hit->point.y, 0.0f, 0.01f) << radius;
    EXPECT_NEAR(hit->normal.y, 1.0f, 0.01f) << radius;
    EXPECT_NEAR(physics.SphereCastHits(from, radius, along, 200.0f).solid->distance, hit->distance, 1e-3f) << radius;
  }
  EXPECT_FALSE(physics.SphereCast(from, 0.5f, along, 40.0f)) << "the ground lies beyond the reach";
}

TEST(PhysicsRevision, ChangesWithEveryStepJoinLeaveAndTeleportAndOnlyThen) {
  EngineFixture fixture;
  Collider *box = nullptr, *later = nullptr;
  fixture.Load([&](Scene& s) {
    box = &AddBox(s, "Box", {0, 0, 10}, {1, 1, 1}, 1.0f);
    later = &AddBox(s, "Later", {0, 0, 5}, {1, 1, 1});
    later->setEnabled(false);
  });
  fixture.RunFrames(1);
  const PhysicsWorld& physics = Physics(fixture.scene());
  std::uint64_t seen = physics.revision();
  auto changed = [&] {
    const bool moved = physics.revision() != seen;
    seen = physics.revision();
    return moved;
  };
  EXPECT_FALSE(changed()) << "asking changes nothing";
  physics.SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 50.0f);
  EXPECT_FALSE(changed()) << "casting changes nothing";
  fixture.RunFrames(1);
  EXPECT_TRUE(changed()) << "a frame with a physics step";
  later->setEnabled(true);
  EXPECT_TRUE(changed()) << "a collider joins at once";
  box->attachedRigidbody()->Teleport({0, 0, 3}, glm::quat(1, 0, 0, 0));
  EXPECT_TRUE(changed()) << "a teleport";
  fixture.RunFrames(1);
  changed();
  fixture.engine().RunFrame(0.001);
  EXPECT_FALSE(changed()) << "a frame too short for a physics step";
  box->attachedRigidbody()->setEnabled(false);
  fixture.engine().RunFrame(0.001);
  EXPECT_TRUE(changed()) << "a body leaves at the frame's safe point";
}

}  // namespace
}  // namespace mt::test
