// A truck's look as the content code builds it: every part wears the garage's shared materials,
// the suspension links reach from the frame to the hubs, and a headless run builds none of what
// only moves or lights the picture.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include <glm/gtc/quaternion.hpp>

#include "content/common/MeshBatch.h"
#include "content/trucks/TruckMaterials.h"
#include "content/trucks/TruckModel.h"
#include "content/trucks/TruckShapes.h"
#include "content/trucks/TruckStyle.h"
#include "content/trucks/WheelVisuals.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Renderers.h"
#include "platform/store/SaveStore.h"
#include "race/PlayerRace_Manager.h"
#include "startup/SaveKeys.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameplayFixture.h"

namespace mt::content {
namespace {

/// Every material the renderers under `object` draw with.
void MaterialsUnder(engine::GameObject& object, std::vector<const engine::Material*>& out) {
  if (auto* renderer = object.GetComponent<engine::MeshRenderer>())
    for (const auto& material : renderer->materials) out.push_back(material.get());
  for (engine::Transform* child : object.transform().children()) MaterialsUnder(child->gameObject(), out);
}

template <class T>
int CountUnder(engine::GameObject& object) {
  int n = object.GetComponent<T>() ? 1 : 0;
  for (engine::Transform* child : object.transform().children()) n += CountUnder<T>(child->gameObject());
  return n;
}

engine::GameObject& BuildTruck(test::EngineFixture& f, const TruckStyle& style) {
  engine::GameObject* truck = nullptr;
  f.Load([&](engine::Scene& s) {
    truck = &s.CreateObject("truck");
    AttachTruckLook(s, *truck, style, engine::TruckTuning{});
  });
  return *truck;
}

TEST(TruckLook, EveryTruckWearsTheGaragesSharedMaterials) {
  std::vector<TruckStyle> all = RaceTruckStyles();
  for (const auto* list : {&CombatTruckStyles(), &CombatEnemyStyles(), &OpponentStyles()})
    all.insert(all.end(), list->begin(), list->end());
  for (const TruckStyle& style : all) {
    test::EngineFixture f;
    std::vector<const engine::Material*> worn;
    MaterialsUnder(BuildTruck(f, style), worn);
    const TruckMaterials& shared = SharedTruckMaterials(style);
    const auto wears = [&](const std::shared_ptr<engine::Material>& m) {
      return std::find(worn.begin(), worn.end(), m.get()) != worn.end();
    };
    EXPECT_TRUE(wears(shared.body)) << style.file << ": the paint is not the garage's body material";
    EXPECT_TRUE(wears(shared.tyre)) << style.file << ": the tyres are not the garage's tyre material";
    EXPECT_TRUE(wears(shared.trim)) << style.file;
    EXPECT_EQ(wears(shared.decal), style.decal >= 0) << style.file << ": the decal material";
    // No part wears a copy of its own: a repaint in the garage must reach every painted part.
    for (const engine::Material* m : worn) {
      if (m->name() == shared.body->name() || m->name() == shared.decal->name() || m->name() == shared.tyre->name()) {
        EXPECT_TRUE(m == shared.body.get() || m == shared.decal.get() || m == shared.tyre.get())
            << style.file << ": a private copy of " << m->name();
      }
    }
  }
}

// Every caster costs the shadow map a draw, so only the parts whose shadow no other part's
// covers are drawn into it: the paint, the tyres and the trim's bars; not the wheels' dishes and
// hubs, the lamps on the body or the shocks under it.
TEST(TruckLook, OnlyThePartsThatThrowTheirOwnShadowAreDrawnIntoTheShadowMap) {
  engine::EngineConfig drawn = test::EngineFixture::DefaultConfig();
  drawn.headless = false;  // the suspension is built only where frames are drawn
  for (const TruckStyle& style : RaceTruckStyles()) {
    test::EngineFixture f(drawn);
    std::set<const engine::Material*> casting, shadowless;
    int tyres = 0, lugs = 0;
    const TruckMaterials& shared = SharedTruckMaterials(style);
    for (const engine::MeshRenderer* part : BuildTruck(f, style).GetComponentsInChildren<engine::MeshRenderer>(true)) {
      (part->castShadows ? casting : shadowless).insert(part->material());
      if (part->material() != shared.tyre.get()) continue;
      // The tyre throws the wheel's shadow; its lugs, barely proud of it, leave theirs to it.
      const bool lug = part->gameObject().name().starts_with("Lugs");
      EXPECT_EQ(part->castShadows, !lug) << style.file << ": " << part->gameObject().name();
      ++(lug ? lugs : tyres);
    }
    EXPECT_EQ(tyres, 4) << style.file;
    EXPECT_EQ(lugs, 4) << style.file;
    EXPECT_TRUE(casting.contains(shared.body.get())) << style.file;
    EXPECT_FALSE(casting.contains(shared.lights.get())) << style.file << ": the lamps";
    EXPECT_TRUE(shadowless.contains(shared.trim.get())) << style.file << ": the hubs and axles";
    EXPECT_TRUE(shadowless.contains(shared.accent.get())) << style.file << ": the shocks";
  }
}

TEST(TruckLook, AHeadlessRunBuildsNoLightsShadowsOrMovingParts) {
  struct Case {
    bool headless;
    int lights, blobs, animators;
  };
  for (const Case c : {Case{true, 0, 0, 0}, Case{false, 2, 1, 1}}) {
    engine::EngineConfig config = test::EngineFixture::DefaultConfig();
    config.headless = c.headless;
    test::EngineFixture f(config);
    engine::GameObject& truck = BuildTruck(f, RaceTruckStyles().front());
    EXPECT_EQ(CountUnder<engine::Light>(truck), c.lights) << "headless " << c.headless;
    EXPECT_EQ(CountUnder<engine::BlobShadow>(truck), c.blobs) << "headless " << c.headless;
    EXPECT_EQ(CountUnder<WheelVisuals>(truck), c.animators) << "headless " << c.headless;
    EXPECT_GT(CountUnder<engine::MeshRenderer>(truck), 5) << "the model itself is always there";
  }
}

/// A race event on level 2, built up to its player's truck, drawn or headless.
std::unique_ptr<test::GameplayFixture> RaceEvent(bool headless) {
  engine::EngineConfig config = test::EngineFixture::DefaultConfig();
  config.headless = headless;
  auto g = std::make_unique<test::GameplayFixture>(config);
  g->fx.store().SetString(keys::kRace, keys::kModeRace);
  g->fx.store().SetInt(keys::kCurrentLevel, 2);
  g->Build();
  return g;
}

TEST(TruckLook, TheEventsPlayerTruckHasItsLightsOnlyWhereFramesAreDrawn) {
  for (const bool headless : {true, false}) {
    const auto g = RaceEvent(headless);
    ASSERT_NE(g->player(), nullptr);
    engine::GameObject& truck = g->player()->gameObject();
    EXPECT_EQ(CountUnder<engine::Light>(truck), headless ? 0 : 2) << "headless " << headless;
    EXPECT_EQ(CountUnder<WheelVisuals>(truck), headless ? 0 : 1) << "headless " << headless;
  }
}

// The shocks and axles are two meshes rebuilt every frame: eight cylinders from the frame down
// to the hubs, two between the wheels, as the wheels travel.
TEST(TruckLook, TheSuspensionIsTwoMeshesThatFollowTheWheels) {
  const auto event = RaceEvent(false);
  test::GameplayFixture& g = *event;
  ASSERT_NE(g.player(), nullptr);
  g.fx.RunFrames(3);
  auto* visuals = g.player()->gameObject().GetComponent<WheelVisuals>();
  ASSERT_NE(visuals, nullptr);
  const std::size_t cylinder = UnitCylinder().indices.size();
  EXPECT_EQ(visuals->strutMesh->indices.size(), 8 * cylinder);
  EXPECT_EQ(visuals->axleMesh->indices.size(), 2 * cylinder);
  // The axles hang at the hubs' height, the shocks reach up from there to the frame.
  const engine::Transform& truck = g.player()->transform();
  const float hubHeight = truck.InverseTransformPoint(visuals->wheels[0]->transform().position()).y;
  EXPECT_NEAR(0.5f * (visuals->axleMesh->boundsMin().y + visuals->axleMesh->boundsMax().y), hubHeight, 0.02f);
  EXPECT_LT(visuals->strutMesh->boundsMin().y, hubHeight);
  EXPECT_GT(visuals->strutMesh->boundsMax().y, hubHeight + 0.2f);
  const std::uint32_t version = visuals->strutMesh->version;
  g.fx.RunFrames(1);
  EXPECT_NE(visuals->strutMesh->version, version) << "not rebuilt: the renderer would keep last frame's shocks";
}

TEST(TruckLook, ExtrudedPartsFaceOutwardsAlongEitherAxis) {
  const std::vector<glm::vec2> shoulder{{-1, 0}, {1, 0}, {1, 0.6f}, {0.7f, 0.9f}, {-0.7f, 0.9f}, {-1, 0.6f}};
  for (const Along axis : {Along::X, Along::Z}) {
    const engine::Mesh m = Extrude(shoulder, 3.0f, axis);
    const glm::vec3 middle = (m.boundsMin() + m.boundsMax()) * 0.5f;
    EXPECT_NEAR(m.boundsMax()[axis == Along::X ? 0 : 2], 1.5f, 1e-5f);
    ASSERT_EQ(m.indices.size() % 3, 0u);
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
      const glm::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], c = m.positions[m.indices[i + 2]];
      const glm::vec3 wound = glm::cross(b - a, c - a);  // counter-clockwise from outside: points out
      EXPECT_GT(glm::dot(wound, (a + b + c) / 3.0f - middle), 0.0f) << "triangle " << i / 3 << " faces inwards";
      EXPECT_GT(glm::dot(wound, m.normals[m.indices[i]]), 0.0f) << "triangle " << i / 3 << "'s normal";
    }
  }
}

TEST(TruckLook, ALinkStretchesItsCylinderFromOnePointToTheOther) {
  struct Case {
    glm::vec3 from, to;
  };
  for (const Case c : {Case{{0, 0, 0}, {0, 2, 0}}, Case{{1, 1.2f, 1.5f}, {1.4f, 0.6f, 1.7f}}, Case{{-1, 1, 0}, {1, 1, 0}}}) {
    const glm::mat4 placed = WheelVisuals::Stretch(c.from, c.to, 0.2f);
    // The unit cylinder's end caps are at y = -0.5 and +0.5, its side at a radius of 0.5.
    const glm::vec3 bottom(placed * glm::vec4(0, -0.5f, 0, 1)), top(placed * glm::vec4(0, 0.5f, 0, 1));
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(bottom[i], c.from[i], 1e-4f);
      EXPECT_NEAR(top[i], c.to[i], 1e-4f);
    }
    EXPECT_NEAR(glm::length(glm::vec3(placed * glm::vec4(0.5f, 0, 0, 0))), 0.1f, 1e-4f) << "0.2 m across";
  }
}

}  // namespace
}  // namespace mt::content
