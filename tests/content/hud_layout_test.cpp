// The shipped driving HUD laid out on windows from 800x600 to 3840x2160 at UI scales 1 and 1.5:
// every panel of the driving layer stays on the screen.
#include <string>

#include <gtest/gtest.h>

#include "content/common/Texts.h"
#include "content/scenes/GameplayScene.h"
#include "gameplay/GManger.h"
#include "platform/core/Paths.h"
#include "platform/core/Scene.h"
#include "platform/desktop/ui/UiLayout.h"
#include "platform/ui/Widgets.h"
#include "platform/store/SaveStore.h"
#include "startup/SaveKeys.h"
#include "startup/SceneIndex.h"
#include "tests/support/EngineFixture.h"

namespace mt::content {
namespace {

TEST(HudLayout, DrivingPanelsStayOnScreenAtEverySizeAndScale) {
  test::EngineFixture f;
  engine::Scene& scene =
      f.Load([](engine::Scene& s) { BuildGameplayScene(s, GameplayData::In(engine::DataDir())); }, kSceneGameplay);
  GManger* gm = scene.FindObjectOfType<GManger>(true);
  ASSERT_NE(gm, nullptr);
  const struct {
    int width, height;
  } windows[] = {{800, 600}, {1280, 720}, {3840, 2160}};
  constexpr float kSlack = 0.5f;  // canvas units of rounding
  for (const auto& w : windows)
    for (const float scale : {1.0f, 1.5f}) {
      SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height) + " at " + std::to_string(scale));
      const auto mapping = engine::desktop::MapCanvas(w.width, w.height, scale);
      for (engine::Transform* panel : gm->gameplyUI->transform().children()) {
        const auto* rect = panel->gameObject().GetComponent<engine::UIRect>();
        ASSERT_NE(rect, nullptr);
        const glm::vec4 r = engine::desktop::LayoutRect(*rect, mapping);
        SCOPED_TRACE(panel->gameObject().name());
        EXPECT_GE(r.x, -kSlack);
        EXPECT_GE(r.y, -kSlack);
        EXPECT_LE(r.x + r.z, mapping.canvas.x + kSlack);
        EXPECT_LE(r.y + r.w, mapping.canvas.y + kSlack);
      }
    }
}

// Right to left the player panel reads from its right edge: the caption "Position" stands right
// of its number and clear of it, as the number stands right of the caption left to right.
TEST(HudLayout, ThePositionCaptionAndItsNumberKeepApartInBothDirections) {
  for (const int language : {0, kRightToLeftLanguage}) {
    SCOPED_TRACE(language);
    test::EngineFixture f;
    f.store().SetInt(keys::kLanguage, language);
    engine::Scene& scene =
        f.Load([](engine::Scene& s) { BuildGameplayScene(s, GameplayData::In(engine::DataDir())); }, kSceneGameplay);
    const auto mapping = engine::desktop::MapCanvas(1280, 720, 1.0f);
    const auto place = [&](const char* name) {
      return engine::desktop::LayoutRect(*scene.Find(name, true)->GetComponent<engine::UIRect>(), mapping);
    };
    const glm::vec4 caption = place("PositionCaption"), number = place("playerUi_Value");
    if (language == kRightToLeftLanguage) EXPECT_LE(number.x + number.z, caption.x);
    else EXPECT_LE(caption.x + caption.z, number.x);
  }
}

}  // namespace
}  // namespace mt::content
