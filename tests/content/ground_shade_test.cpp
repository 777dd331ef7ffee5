// The soft shade the roadside lays on the land instead of drawing its trees into the shadow
// map: it falls where the location's sun throws its shadows, it lies on the land, and the
// roadside it stands in for casts nothing into the map.
#include <gtest/gtest.h>

#include "content/locations/SceneryKit.h"
#include "content/track/GroundShade.h"
#include "platform/core/GameObject.h"
#include "platform/core/Paths.h"
#include "platform/core/Scene.h"
#include "platform/scene/Renderers.h"
#include "platform/store/SaveStore.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"
#include "tests/support/FreshRun.h"
#include "tests/support/GameplayFixture.h"

namespace mt::content {
namespace {

const LocationTable& Locations() {
  static const LocationTable table = LoadLocations(engine::DataDir() / "locations.json");
  return table;
}

/// The shade `kind` lays at the origin on a slope rising 0.1 m per metre eastwards, as one mesh.
std::shared_ptr<engine::Mesh> ShadeOf(RoadsideKind kind, glm::vec2 shadowPerMetre) {
  RoadsidePiece piece;
  piece.kind = kind;
  MeshBatch batch;
  AddGroundShade(batch, piece, MakeGroundShadeMaterial(), shadowPerMetre, [](glm::vec2 p) { return 0.1f * p.x; });
  if (batch.empty()) return nullptr;
  test::EngineFixture f;
  std::shared_ptr<engine::Mesh> mesh;
  f.Load([&](engine::Scene& s) { mesh = batch.Emit(s, nullptr, "shade").front()->GetComponent<engine::MeshRenderer>()->mesh; });
  return mesh;
}

TEST(GroundShade, FallsAwayFromTheSunOnTheLandAndOnlyUnderWhatStandsTall) {
  const glm::vec2 perMetre = ShadowPerMetre(40.0f, kSunHeading);
  ASSERT_GT(glm::length(perMetre), 0.5f);
  const auto fir = ShadeOf(RoadsideKind::Fir, perMetre);
  ASSERT_TRUE(fir);
  glm::vec2 centre(0.0f);
  for (const glm::vec3& p : fir->positions) {
    centre += glm::vec2(p.x, p.z) / float(fir->positions.size());
    EXPECT_NEAR(p.y, 0.1f * p.x + 0.12f, 1e-4f) << "each corner lies just over the land";
  }
  EXPECT_GT(glm::dot(centre, glm::normalize(perMetre)), 2.0f) << "the shade leans away from the sun";
  EXPECT_LT(std::abs(glm::dot(centre, glm::vec2(-perMetre.y, perMetre.x))), 1e-3f) << "and straight away from it";
  // The shade is drawn from above: its triangles face up.
  for (std::size_t t = 0; t + 2 < fir->indices.size(); t += 3) {
    const glm::vec3 a = fir->positions[fir->indices[t]], b = fir->positions[fir->indices[t + 1]],
                    c = fir->positions[fir->indices[t + 2]];
    EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f) << "triangle " << t / 3 << " faces down and is culled";
  }
  for (RoadsideKind thin : {RoadsideKind::Grass, RoadsideKind::Lamp, RoadsideKind::Flag})
    EXPECT_FALSE(ShadeOf(thin, perMetre)) << "kind " << int(thin);
  EXPECT_EQ(ShadowPerMetre(-10.0f, kSunHeading), glm::vec2(0.0f)) << "a sun under the horizon stretches nothing";
}

TEST(GroundShade, EachLocationsShadeFallsWhereItsSunThrowsTheShadows) {
  const auto kit = MakeSceneryKit(Locations());
  for (int env : {0, 2, 5}) {
    SCOPED_TRACE("location " + std::to_string(env));
    test::FreshRun run;
    RunWide().env = env;
    auto drawing = test::EngineFixture::DefaultConfig();
    drawing.headless = false;  // the roadside is built only for a run that draws
    test::GameplayFixture g(drawing);
    g.fx.store().SetString(keys::kRace, keys::kModeRace);
    g.Build();
    g.fx.RunFrames(2);
    engine::GameObject* sun = g.fx.scene().Find("Directional Light");
    ASSERT_TRUE(sun);
    const glm::vec3 light = sun->transform().forward();
    const glm::vec2 thrown = glm::vec2(light.x, light.z) / -light.y;
    const glm::vec2 shade = kit->shadowPerMetre[std::size_t(env)];
    EXPECT_NEAR(shade.x, thrown.x, 1e-3f);
    EXPECT_NEAR(shade.y, thrown.y, 1e-3f);

    int shades = 0;
    for (auto* r : g.fx.scene().Find("Roadside")->GetComponentsInChildren<engine::MeshRenderer>(true)) {
      EXPECT_FALSE(r->castShadows) << r->gameObject().name() << " is drawn into the shadow map";
      if (r->material() && r->material()->name() == "ground_shade") {
        EXPECT_TRUE(r->material()->transparent());
        shades += int(r->mesh->indices.size() / 6);
      }
    }
    EXPECT_GT(shades, 50) << "the trees and houses lay their shade";
  }
}

}  // namespace
}  // namespace mt::content
