// The look a machine's tier affords, drawn offscreen and read back: the sun's shadow map, blob
// shadows on the lowest tier, lamps and headlights in the dark, and the tier table that turns
// each of them off.
#include <gtest/gtest.h>

#include "platform/desktop/render/LookTiers.h"
#include "platform/desktop/render/SceneRenderer.h"
#include "platform/desktop/render/ViewMath.h"
#include "tests/desktop/OffscreenScene.h"

namespace {

using engine::desktop::LookBudgetFor;
using engine::desktop::ShadowKind;
using mt::test::OffscreenScene;
using mt::test::Pixels;

// The tier and the player's choice both cap the budget and the lower cap wins: tier 3 alone allows
// 4 lights, but with Low only 2, while Medium cannot raise tier 1 above its 2.
TEST(LookTiers, EachTierDrawsWhatItCanAffordAndThePlayerChose) {
  using Q = engine::GraphicsQuality;
  struct Case {
    int tier, quality;
    Q choice;
    ShadowKind shadows;
    int lights;
    bool specular;
  };
  const Case cases[] = {
      {1, 0, Q::High, ShadowKind::Blobs, 2, false},  {1, 1, Q::High, ShadowKind::Blobs, 2, false},
      {3, 0, Q::High, ShadowKind::Blobs, 4, true},   {3, 1, Q::High, ShadowKind::Blobs, 4, true},
      {4, 0, Q::High, ShadowKind::Map, 8, true},     {4, 1, Q::High, ShadowKind::Map, 8, true},
      {0, 0, Q::High, ShadowKind::Map, 8, true},     {2, 1, Q::High, ShadowKind::Map, 8, true},  // no tier: no adjustment
      {4, 1, Q::Medium, ShadowKind::Blobs, 4, true}, {4, 1, Q::Low, ShadowKind::Blobs, 2, false},
      {3, 0, Q::Low, ShadowKind::Blobs, 2, false},   {1, 0, Q::Medium, ShadowKind::Blobs, 2, false},
  };
  for (const Case& c : cases) {
    const auto budget = LookBudgetFor(c.tier, c.quality, c.choice);
    const std::string where = "tier " + std::to_string(c.tier) + " quality " + std::to_string(c.quality) + " choice " +
                              std::to_string(int(c.choice));
    EXPECT_EQ(budget.shadows, c.shadows) << where;
    EXPECT_EQ(budget.maxLights, c.lights) << where;
    EXPECT_EQ(budget.specular, c.specular) << where;
  }
  // The table rows for tier 4 at High are alike at both quality levels; the size of the shadow map
  // tells them apart.
  EXPECT_GT(LookBudgetFor(4, 1, Q::High).shadowMapSize, LookBudgetFor(4, 0, Q::High).shadowMapSize);
}

/// A lit grey ground seen from above and behind, under a sun from the upper right (+X): what
/// stands on it throws its shadow towards -X.
class LookScene : public OffscreenScene {
 protected:
  void BuildGround(float sunIntensity, const std::function<void(engine::Scene&)>& more) {
    Build([&](engine::Scene& s) {
      camera->transform().setPosition({0, 10, -4});
      camera->transform().LookAt({0, 0, 6});
      s.Find("sun")->SetActive(false);  // this scene's own sun instead
      engine::GameObject& sun = s.CreateObject("low sun");
      // Falls at 45 degrees, so a point h above the ground throws its shadow h towards -X.
      sun.transform().LookAt(glm::normalize(glm::vec3(-1, -1, 0)));
      auto& light = sun.AddComponent<engine::Light>();
      light.intensity = sunIntensity;
      // Replaces the 0.6 set by Build, so the sun makes up more of the brightness and a shadow
      // stands out.
      s.renderSettings().ambientLight = glm::vec3(0.3f);
      engine::GameObject& ground = s.CreateObject("ground");
      auto& r = ground.AddComponent<engine::MeshRenderer>();
      r.mesh = engine::Mesh::Plane({60, 60});
      // Keeps the ground out of the caster count, so the tests see only what stands on it there.
      r.castShadows = false;
      r.setMaterial(engine::Material::Make("ground", glm::vec4(0.7f, 0.7f, 0.7f, 1)));
      more(s);
    });
  }
  /// Brightness of the ground at a world point on it.
  int GroundAt(const Pixels& frame, glm::vec3 world) {
    // Rebuilds the view from the camera's present values, so the world point lands on the pixel
    // where the frame shows it. The camera must not have moved since the frame was drawn, and the
    // point must be in view, because Pixels::At checks no bounds.
    const auto view = engine::desktop::MakeCameraView(camera->transform().position(), camera->transform().rotation(),
                                                      camera->fieldOfView, float(kWidth) / kHeight, camera->nearClip,
                                                      camera->farClipPlane);
    const glm::vec3 p = engine::desktop::ProjectToPixels(view, {0, 0, kWidth, kHeight}, kHeight, world);
    const glm::ivec4 c = frame.At(int(p.x), int(p.y));
    // Sum of the channels, 0 to 765; the limits in the tests are on this scale.
    return c.r + c.g + c.b;
  }
  void SetTier(int tier) { fx_.engine().setDeviceTier(tier); }
  void SetQuality(engine::GraphicsQuality quality) {
    engine::ScreenSettings settings = fx_.engine().screen().settings();
    settings.quality = quality;
    fx_.engine().screen().Set(settings);
  }
  const engine::desktop::RenderStats& stats() const { return renderer_->renderStats(); }
};

// A box floating 1..2 m up at x = 3: lit from +X and above, its shadow lies on x 0.5 .. 2.5.
constexpr glm::vec3 kUnderShadow{1.3f, 0, 6}, kOpenGround{-3.0f, 0, 6};

engine::GameObject& FloatingBox(engine::Scene& s) {
  engine::GameObject& box = s.CreateObject("box");
  box.transform().setPosition({3, 1.5f, 6});
  auto& r = box.AddComponent<engine::MeshRenderer>();
  r.mesh = engine::Mesh::Box(glm::vec3(1.0f));
  r.setMaterial(engine::Material::Make("box", glm::vec4(0.2f, 0.2f, 0.8f, 1)));
  return box;
}

TEST_F(LookScene, TheShadowMapDarkensTheGroundOnlyWhereTheTierAffordsIt) {
  BuildGround(1.0f, [&](engine::Scene& s) { FloatingBox(s); });
  SetTier(4);
  const Pixels mapped = Frames(2);
  EXPECT_GT(stats().shadowCasters, 0);
  // Compared with open ground in the same frame, not with a fixed value: at 400 there, the shadow
  // must read below 300.
  EXPECT_LT(GroundAt(mapped, kUnderShadow), GroundAt(mapped, kOpenGround) * 3 / 4) << "no shadow under the box";
  SetTier(1);
  const Pixels plain = Frames(2);
  EXPECT_EQ(stats().shadowCasters, 0);
  EXPECT_NEAR(GroundAt(plain, kUnderShadow), GroundAt(plain, kOpenGround), 12) << "a shadow on the lowest tier";
}

// The graphics quality of the settings panel reaches the renderer: on a strong machine a Low
// choice lays blobs and draws no shadow map.
TEST_F(LookScene, ThePlayersQualityChoiceTurnsTheShadowMapIntoBlobs) {
  BuildGround(1.0f, [&](engine::Scene& s) {
    // The box casts into the map and has a blob too, so either kind has something to draw and the
    // counters show which was chosen.
    FloatingBox(s).AddComponent<engine::BlobShadow>().size = {2.0f, 3.0f};
  });
  SetTier(4);
  SetQuality(engine::GraphicsQuality::High);
  Frames(2);
  EXPECT_GT(stats().shadowCasters, 0);
  EXPECT_EQ(stats().blobShadows, 0);
  SetQuality(engine::GraphicsQuality::Low);
  Frames(2);
  EXPECT_EQ(stats().shadowCasters, 0);
  EXPECT_EQ(stats().blobShadows, 1);
}

TEST_F(LookScene, OnlyWhatTheShadowCanReachLooksTheMapUp) {
  BuildGround(1.0f, [&](engine::Scene& s) {
    FloatingBox(s);
    engine::GameObject& far = s.CreateObject("far crate");  // casts nothing, far from the box's shadow
    far.transform().setPosition({-6, 0.5f, 12});
    auto& f = far.AddComponent<engine::MeshRenderer>();
    f.mesh = engine::Mesh::Box(glm::vec3(1.0f));
    f.castShadows = false;
    f.setMaterial(engine::Material::Make("crate", glm::vec4(0.8f, 0.5f, 0.2f, 1)));
  });
  SetTier(4);
  const Pixels frame = Frames(2);
  // Ground, box and crate, so a shadowedDraws of 2 leaves out exactly one.
  EXPECT_EQ(stats().drawCalls, 3);
  EXPECT_EQ(stats().shadowedDraws, 2) << "the ground and the box take the shadow map, the far crate does not";
  EXPECT_LT(GroundAt(frame, kUnderShadow), GroundAt(frame, kOpenGround) * 3 / 4) << "no shadow under the box";
}

TEST_F(LookScene, BlobShadowsLieUnderTheirObjectsOnTheLowestTierOnly) {
  BuildGround(1.0f, [&](engine::Scene& s) {
    engine::GameObject& truck = s.CreateObject("truck");
    truck.transform().setPosition(kUnderShadow);
    // There is no mesh on this object, so on tier 1 only the blob can darken the ground, and on
    // tier 4 the point must be as bright as the rest.
    truck.AddComponent<engine::BlobShadow>().size = {2.0f, 3.0f};
  });
  SetTier(1);
  const Pixels low = Frames(2);
  EXPECT_EQ(stats().blobShadows, 1);
  EXPECT_LT(GroundAt(low, kUnderShadow), GroundAt(low, kOpenGround) * 3 / 4) << "no blob under the truck";
  SetTier(4);
  const Pixels high = Frames(2);
  EXPECT_EQ(stats().blobShadows, 0);
  EXPECT_NEAR(GroundAt(high, kUnderShadow), GroundAt(high, kOpenGround), 12) << "a blob beside the shadow map";
}

/// Street lamps over the ground, shining straight down, for the dark only.
void Lamps(engine::Scene& s, int count) {
  for (int i = 0; i < count; ++i) {
    engine::GameObject& lamp = s.CreateObject("lamp");
    lamp.transform().setPosition({-4.0f + 4.0f * float(i), 4, 6});
    // The tiny z keeps the direction from being exactly vertical, where it would be parallel to
    // the usual up vector and the roll undefined.
    lamp.transform().LookAt(lamp.transform().position() + glm::vec3(0, -1, 0.001f));
    auto& light = lamp.AddComponent<engine::Light>();
    light.type = engine::LightType::Spot;
    light.range = 10.0f;
    light.intensity = 2.0f;
    light.onlyWhenDim = true;
  }
}

TEST_F(LookScene, LampsLightTheGroundAtNightAsManyAsTheTierAffords) {
  BuildGround(0.1f, [&](engine::Scene& s) { Lamps(s, 3); });
  SetTier(4);
  const Pixels night = Frames(2);
  EXPECT_EQ(stats().lights, 3);
  // The second point is 8 m from the lamp's foot; sun and ambient are the same at both, so the gap
  // comes from the lamps.
  EXPECT_GT(GroundAt(night, {-4, 0, 6}), GroundAt(night, {-4, 0, 14}) + 60) << "the lamp lights nothing";
  SetTier(1);
  Frames(2);
  // Three lamps are in the scene, but tier 1 has a budget of 2.
  EXPECT_EQ(stats().lights, 2);
}

TEST_F(LookScene, LampsForTheDarkStayOffInDaylight) {
  // The sun at 1.0 rather than 0.1 is what keeps the lamp out; tier 4 would allow 8 lights.
  BuildGround(1.0f, [&](engine::Scene& s) { Lamps(s, 1); });
  SetTier(4);
  Frames(2);
  EXPECT_EQ(stats().lights, 0);
}

}  // namespace
