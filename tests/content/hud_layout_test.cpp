// The shipped HUD laid out on windows from 800x600 to 3840x2160 at UI scales 1 and 1.5: every
// panel of the driving layer stays on the screen, and every screen of an event holds together.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/common/Texts.h"
#include "content/scenes/GameplayScene.h"
#include "gameplay/GManger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Paths.h"
#include "platform/core/Scene.h"
#include "platform/desktop/ui/UiLayout.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "startup/SaveKeys.h"
#include "startup/SceneIndex.h"
#include "stunt/Stunt_gManager.h"
#include "tests/gameplay/event_scene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FreshRun.h"
#include "tests/support/StuntFixture.h"

namespace mt::content {
namespace {

constexpr float kSlack = 0.5f;  // canvas units of rounding

TEST(HudLayout, DrivingPanelsStayOnScreenAtEverySizeAndScale) {
  test::EngineFixture f;
  engine::Scene& scene =
      f.Load([](engine::Scene& s) { BuildGameplayScene(s, GameplayData::In(engine::DataDir())); }, kSceneGameplay);
  GManger* gm = scene.FindObjectOfType<GManger>(true);
  ASSERT_NE(gm, nullptr);
  const struct {
    int width, height;
  } windows[] = {{800, 600}, {1280, 720}, {3840, 2160}};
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

// Every screen of an event laid out on windows from 800x600 to 3840x2160 at UI scales 1 and 1.5,
// as the game shows it: the driving HUD of a lap race, a checkpoint race and an xtreme countdown
// with their banners, the gear panel and the on-screen controls, the pause menu, the result
// screen with its money table, its buttons and the rating prompt together, and the failure
// panel, left to right and right to left. Nothing shown leaves the window, and nothing shown
// covers something else, except what sits wholly on a panel (a caption on its card, a prompt on
// the result card). Full-screen backdrops and the backgrounds drawn under their siblings are
// left out.

using engine::desktop::CanvasMapping;
using engine::desktop::UiNode;
using test::EventScene;
using test::FreshRun;
using test::StuntFixture;

struct Screen {
  const char* name;
  std::function<void(EventScene&)> show;
};

void On(EventScene& e, const char* name) {
  engine::GameObject* object = e.game.fx.scene().Find(name, true);
  ASSERT_NE(object, nullptr) << name;
  object->SetActive(true);
}

// The driving HUD of a race at the green, with the nitro hint and the rear-view button up.
std::function<void(EventScene&)> Racing(int level, std::function<void(EventScene&)> then = nullptr) {
  return [level, then](EventScene& e) {
    e.StartRace(level);
    e.game.RunToGreen();
    On(e, "nosHand");
    On(e, "backviewcam");
    if (then) then(e);
  };
}

// A combat event at the green light with every weapon fitted, the shield slider and an alert up.
std::function<void(EventScene&)> Fighting(int level) {
  return [level](EventScene& e) {
    for (auto key : {keys::kAutoGun, keys::kManualGun, keys::kBarrelGun, keys::kLauncher, keys::kGuidedLauncher,
                     keys::kShield})
      e.store().SetInt(key, 1);
    e.store().SetInt(keys::kAutoController, 1);
    e.Start(keys::kModeCombat, level);
    e.game.RunToGreen();
    e.gm().ShowShieldSlider(true);
    e.gm().ShowAlert("Enemy Not In Missile Range");
    On(e, "gunhand");
    On(e, "backviewcam");
  };
}

const Screen kScreens[] = {
    {"combat laps, every weapon fitted", Fighting(39)},
    {"combat checkpoints, every weapon fitted", Fighting(37)},
    {"survival, every weapon fitted", Fighting(40)},
    {"lap race at the green", Racing(20, [](EventScene& e) { On(e, "go"); })},
    {"lap race, final lap", Racing(20, [](EventScene& e) { e.gm().finalLapcheck(); })},
    {"lap race, finish sign", Racing(20, [](EventScene& e) { e.gm().ShowFinishSign(); })},
    {"checkpoint race", Racing(30)},
    {"checkpoint race, manual gears", Racing(30, [](EventScene& e) { e.gm().ManualGear(); })},
    {"on-screen controls", Racing(20, [](EventScene& e) { On(e, "canvasBtn"); })},
    {"xtreme countdown",
     [](EventScene& e) {
       e.Start(keys::kModeXtreme, 0, keys::kXtremeQualify);
       e.game.RunToGreen();
     }},
    {"pause menu", Racing(20, [](EventScene& e) { e.gm().PauseGame(); })},
    {"result with money, buttons and the rating prompt",
     [](EventScene& e) {
       e.StartRace(5);
       e.game.RunToGreen();
       e.Finish(1);
       e.game.fx.RunFor(2.0);
       On(e, "SkipButton");
       On(e, "rateUs");
     }},
    {"mission failed",
     [](EventScene& e) {
       e.StartRace(30);
       e.game.RunToGreen();
       e.gm().missionFailed();
     }},
};

bool Under(const engine::GameObject* object, const engine::GameObject* ancestor) {
  for (const engine::Transform* t = object->transform().parent(); t; t = t->parent())
    if (&t->gameObject() == ancestor) return true;
  return false;
}

// Something drawn: a picture, a widget, or a text with something to say. A stretched backdrop
// or a background under its siblings is only scenery.
bool Drawn(const UiNode& n) {
  const auto* rect = n.object->GetComponent<engine::UIRect>();
  if (rect->stretch || rect->order < 0) return false;
  return n.image || n.selectable() || n.pedal || (n.text && !n.text->text.empty());
}

bool Inside(const glm::vec4& inner, const glm::vec4& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.x + inner.z <= outer.x + outer.z + kSlack &&
         inner.y + inner.w <= outer.y + outer.w + kSlack;
}

bool Overlap(const glm::vec4& a, const glm::vec4& b) {
  return a.x + a.z > b.x + kSlack && b.x + b.z > a.x + kSlack && a.y + a.w > b.y + kSlack && b.y + b.w > a.y + kSlack;
}

std::string Describe(const UiNode& n) {
  const glm::vec4& r = n.rect;
  return n.object->name() + " [" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " +
         std::to_string(int(r.z)) + "x" + std::to_string(int(r.w)) + "]";
}

// A screen over the whole window (the pause menu, the result screen): what lies under it is
// dimmed scenery, out of reach of the pointer and the focus.
bool CoversTheWindow(const UiNode& n) {
  return n.depth == 0 && n.image && n.object->GetComponent<engine::UIRect>()->stretch;
}

void CheckLayout(engine::Scene& scene, const CanvasMapping& mapping) {
  std::vector<UiNode> drawn;
  std::vector<bool> leaf;
  const std::vector<UiNode> nodes = engine::desktop::CollectUi(scene, mapping);
  std::size_t first = 0;
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (CoversTheWindow(nodes[i])) first = i;
  for (std::size_t i = first; i < nodes.size(); ++i) {
    if (!Drawn(nodes[i])) continue;
    drawn.push_back(nodes[i]);
    leaf.push_back(i + 1 == nodes.size() || nodes[i + 1].depth <= nodes[i].depth);
  }
  const glm::vec4 window(0, 0, mapping.canvas);
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_TRUE(Inside(drawn[i].rect, window)) << Describe(drawn[i]) << " leaves the window";
    for (std::size_t j = i + 1; j < drawn.size(); ++j) {
      const UiNode &a = drawn[i], &b = drawn[j];
      if (Under(a.object, b.object) || Under(b.object, a.object) || !Overlap(a.rect, b.rect)) continue;
      // A panel may carry what sits wholly on it; two pieces of content never share room.
      const bool onPanel = (!leaf[i] && Inside(b.rect, a.rect)) || (!leaf[j] && Inside(a.rect, b.rect));
      EXPECT_TRUE(onPanel) << Describe(a) << " and " << Describe(b) << " overlap";
    }
  }
}

void CheckEveryWindow(engine::Scene& scene) {
  const struct {
    int width, height;
  } windows[] = {{800, 600}, {1920, 1080}, {3840, 2160}};
  for (const auto& w : windows)
    for (const float scale : {1.0f, 1.5f}) {
      SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height) + " at " + std::to_string(scale));
      CheckLayout(scene, engine::desktop::MapCanvas(w.width, w.height, scale));
    }
}

TEST(HudLayout, NothingShownLeavesTheWindowOrCoversAnythingElse) {
  for (const int language : {0, kRightToLeftLanguage}) {
    for (const Screen& screen : kScreens) {
      SCOPED_TRACE(std::string(screen.name) + " in language " + std::to_string(language));
      EventScene event;
      event.store().SetInt(keys::kLanguage, language);
      screen.show(event);
      CheckEveryWindow(event.game.fx.scene());
    }
  }
}

// The stunt scene's screens, held to the same rule: the loading banner, the driving HUD with the
// touch counter (shown from course 11 on), the damage pop-up and the on-screen controls, the
// pause menu, the result of a won course with its money table, its buttons and the rating
// prompt together, and the result of a failed one.
struct StuntScreen {
  const char* name;
  std::function<void(StuntFixture&)> show;
};

constexpr int kCourseWithTouchCounter = 12;  // also a course with the rating prompt

void StuntOn(StuntFixture& s, const char* name) {
  engine::GameObject* object = s.fx.scene().Find(name, true);
  ASSERT_NE(object, nullptr) << name;
  object->SetActive(true);
}

// Course 12 under way, with its touch counter, and then `then`.
std::function<void(StuntFixture&)> Driving(std::function<void(StuntFixture&)> then = nullptr) {
  return [then](StuntFixture& s) {
    s.fx.store().SetInt(keys::kCurrentLevel, kCourseWithTouchCounter);
    s.Build();
    s.RunToControls();
    if (then) then(s);
  };
}

const StuntScreen kStuntScreens[] = {
    {"stunt loading banner",
     [](StuntFixture& s) {
       s.fx.store().SetInt(keys::kCurrentLevel, kCourseWithTouchCounter);
       s.Build();
     }},
    {"stunt driving with the touch counter", Driving()},
    {"stunt damage pop-up", Driving([](StuntFixture& s) { s.gm->Damage_Set(130); })},
    {"stunt on-screen controls", Driving([](StuntFixture& s) { StuntOn(s, "canvasBtn"); })},
    {"stunt pause menu", Driving([](StuntFixture& s) { s.gm->PauseGame(); })},
    {"stunt result with money, buttons and the rating prompt",
     Driving([](StuntFixture& s) {
       s.gm->Damage_Set(90);
       s.CrossFinish();
       s.fx.RunFor(4.1);
       StuntOn(s, "rateUs");
     })},
    {"stunt course failed", Driving([](StuntFixture& s) { s.gm->missionFailed(); })},
};

TEST(HudLayout, NothingShownOnAStuntScreenLeavesTheWindowOrCoversAnythingElse) {
  for (const int language : {0, kRightToLeftLanguage}) {
    for (const StuntScreen& screen : kStuntScreens) {
      SCOPED_TRACE(std::string(screen.name) + " in language " + std::to_string(language));
      FreshRun run;
      StuntFixture stunt;
      stunt.fx.store().SetInt(keys::kLanguage, language);
      stunt.fx.store().SetString(keys::kPlayerName, "Ava");
      screen.show(stunt);
      CheckEveryWindow(stunt.fx.scene());
    }
  }
}

}  // namespace
}  // namespace mt::content
