// The sky drawn offscreen and read back: the sun's disc where the sun is, far hills hiding the
// lower sky, and the stars coming out at night.
#include <gtest/gtest.h>

#include "platform/desktop/render/ViewMath.h"
#include "tests/desktop/OffscreenScene.h"

namespace {

using mt::test::OffscreenScene;
using mt::test::Pixels;
using Colour = glm::ivec4;

class SkyScene : public OffscreenScene {
 protected:
  void BuildSky(const std::function<void(engine::Scene&)>& more = [](engine::Scene&) {}) {
    Build([&](engine::Scene& s) {
      s.renderSettings().skybox = engine::Material::Make("sky", {0.1f, 0.3f, 0.9f, 1});
      s.Find("sun")->SetActive(false);  // this scene's own sun instead
      sun = &s.CreateObject("sky sun");
      sun->AddComponent<engine::Light>().intensity = 0.5f;  // a glow too faint to be white
      more(s);
    });
    camera->clearToSky = true;
  }
  /// The view of a camera at the origin looking down +Z, as the scene's camera starts.
  engine::desktop::CameraView ForwardView() const {
    return engine::desktop::MakeCameraView(glm::vec3(0), glm::quat(1, 0, 0, 0), 60.0f, float(kWidth) / kHeight,
                                           camera->nearClip, camera->farClipPlane);
  }
  /// Turns the sun so its light comes from `towards`.
  void SunFrom(const glm::vec3& towards) { sun->transform().LookAt(-towards); }

  engine::GameObject* sun = nullptr;
};

bool White(Colour c) { return c.r > 250 && c.g > 250 && c.b > 250; }

TEST_F(SkyScene, TheSunsDiscSitsWhereTheSunIs) {
  BuildSky();
  const auto view = ForwardView();
  for (const glm::vec3 towards : {glm::vec3(0.3f, 0.2f, 1.0f), glm::vec3(-0.4f, 0.15f, 1.0f)}) {
    SunFrom(glm::normalize(towards));
    const Pixels frame = Frame();
    const glm::vec3 expected = engine::desktop::ProjectToPixels(view, {0, 0, kWidth, kHeight}, kHeight,
                                                                glm::normalize(towards) * 500.0f);
    const glm::vec2 seen = frame.Centroid(White);
    EXPECT_GT(frame.Count(White), 12) << "the disc is a few pixels across";
    EXPECT_NEAR(seen.x, expected.x, 1.5f) << towards.x;
    EXPECT_NEAR(seen.y, expected.y, 1.5f) << towards.x;
  }
}

TEST_F(SkyScene, HillsHideTheLowerSkyAndStarsComeOutAtNight) {
  BuildSky([](engine::Scene& s) {
    s.renderSettings().sky.hillHeight = 0.15f;
    s.renderSettings().sky.hillColor = {0.0f, 0.6f, 0.0f};
  });
  SunFrom(glm::normalize(glm::vec3(0, 1, -1)));  // behind the camera
  camera->transform().LookAt({0, 0, 1});
  Pixels frame = Frame();
  EXPECT_TRUE(mt::test::Greenish(frame.At(kWidth / 2, kHeight - 4))) << "under the horizon the near hills";
  EXPECT_TRUE(mt::test::Greenish(frame.At(kWidth / 4, kHeight / 2 + 8)));
  EXPECT_GT(frame.At(kWidth / 2, 4).b, 150) << "above them the sky";
  // Just above the lowest skyline, where the dome reaches too, the hills stand in front of it.
  const auto view = ForwardView();
  const int row = int(engine::desktop::ProjectToPixels(view, {0, 0, kWidth, kHeight}, kHeight, {0, 0.06f, 1}).y);
  int hill = 0;
  for (int x = 0; x < kWidth; ++x) hill += frame.At(x, row).g > frame.At(x, row).b;
  EXPECT_GT(hill, kWidth * 3 / 4) << "the sky shows through the hills in row " << row;

  const auto star = [](Colour c) { return c.r > 120 && c.r > c.b - 40; };
  camera->transform().LookAt({0, 1, 1});
  fx_.scene().renderSettings().skybox->setColor({0.02f, 0.03f, 0.1f, 1});
  EXPECT_EQ(Frame().Count(star), 0) << "no stars by day";
  fx_.scene().renderSettings().sky.night = true;
  frame = Frame();
  EXPECT_GT(frame.Count(star), 8) << "stars at night";
  EXPECT_LT(frame.Count(star), kWidth * kHeight / 50) << "stars are points, not a glow";
}

}  // namespace
