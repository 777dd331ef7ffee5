// The UI canvas on windows of any shape: 16:9 matches the reference canvas exactly, other
// aspect ratios keep anchored widgets at their edges, the UI scale shrinks or grows everything,
// and the drawing order follows the hierarchy.
#include <gtest/gtest.h>

#include "platform/desktop/ui/UiLayout.h"
#include "platform/ui/Widgets.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::desktop::CanvasMapping;
using engine::desktop::CollectUi;
using engine::desktop::LayoutRect;
using engine::desktop::MapCanvas;

// Makes an object with a UIRect and sets anchor, pivot and size only, so offset and order keep
// their defaults unless the test changes them on the returned reference. Anchor and pivot are
// fractions with {0, 0} at the bottom left and {1, 1} at the top right. A null parent makes the
// object a root of the scene.
engine::UIRect& Rect(engine::Scene& s, const std::string& name, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 size,
                     engine::Transform* parent = nullptr) {
  auto& r = s.CreateObject(name, parent).AddComponent<engine::UIRect>();
  r.anchor = anchor;
  r.pivot = pivot;
  r.size = size;
  return r;
}

TEST(UiLayout, SixteenByNineIsTheReferenceCanvasAtAnySize) {
  mt::test::EngineFixture fx;
  engine::UIRect *corner = nullptr, *inner = nullptr;
  fx.Load([&](engine::Scene& s) {
    corner = &Rect(s, "corner", {1, 1}, {1, 1}, {200, 100});
    // On the 1280 x 720 canvas the pivot lands at (1270, 710), so the rect spans x 1070 to 1270
    // and y 610 to 710.
    corner->offset = {-10, -10};
    inner = &Rect(s, "inner", {0, 0}, {0, 0}, {50, 20}, &corner->transform());
  });
  for (glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1920, 1080), glm::ivec2(640, 360)}) {
    const CanvasMapping m = MapCanvas(size.x, size.y, 1.0f);
    EXPECT_FLOAT_EQ(m.canvas.x, 1280.0f);
    EXPECT_FLOAT_EQ(m.canvas.y, 720.0f);
    // CanvasRect takes no mapping, so it stands for the reference layout. The comparison is exact:
    // at 16:9 the window's size may change the pixels per unit but no canvas coordinate.
    EXPECT_EQ(LayoutRect(*corner, m), corner->CanvasRect());
    EXPECT_EQ(LayoutRect(*inner, m), inner->CanvasRect());
  }
}

TEST(UiLayout, OtherShapesKeepAnchoredWidgetsAtTheirEdges) {
  mt::test::EngineFixture fx;
  engine::UIRect *topRight = nullptr, *centre = nullptr;
  fx.Load([&](engine::Scene& s) {
    topRight = &Rect(s, "top right", {1, 1}, {1, 1}, {200, 100});
    centre = &Rect(s, "centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 300});
  });
  struct Row {
    glm::ivec2 pixels;
    float uiScale;
    float pixelsPerUnit;
  };
  // Pixels per unit is the smaller of width / 1280 and height / 720, times the UI scale. 1024 x
  // 768 gives min(0.8, 1.067) = 0.8 and 2560 x 1080 gives min(2, 1.5) = 1.5. The scale counts up
  // to 1.2 at most: asking for 2.0 yields 1.2, and 1.5 on a 1920 x 1080 window yields 1.5 * 1.2 =
  // 1.8.
  for (const Row& r : {Row{{1024, 768}, 1.0f, 0.8f}, Row{{2560, 1080}, 1.0f, 1.5f}, Row{{1280, 720}, 0.5f, 0.5f},
                       Row{{1280, 720}, 2.0f, 1.2f}, Row{{1920, 1080}, 1.5f, 1.8f}, Row{{3840, 2160}, 1.1f, 3.3f}}) {
    const CanvasMapping m = MapCanvas(r.pixels.x, r.pixels.y, r.uiScale);
    EXPECT_FLOAT_EQ(m.pixelsPerUnit, r.pixelsPerUnit);
    // The top-right widget's top-right corner is the window's, whatever the shape.
    const glm::vec4 box = m.PixelBox(LayoutRect(*topRight, m));
    // A pixel box holds left, top, right, bottom, with y growing downwards, so the top edge is 0.
    // At 1024 x 768 the widget runs from x 864 to 1024, which is 200 units at 0.8.
    EXPECT_NEAR(box.z, float(r.pixels.x), 0.01f);
    EXPECT_NEAR(box.y, 0.0f, 0.01f);
    EXPECT_NEAR(box.z - box.x, 200.0f * r.pixelsPerUnit, 0.01f);
    // The centred one stays in the middle and square.
    const glm::vec4 mid = m.PixelBox(LayoutRect(*centre, m));
    EXPECT_NEAR((mid.x + mid.z) * 0.5f, r.pixels.x * 0.5f, 0.01f);
    EXPECT_NEAR((mid.y + mid.w) * 0.5f, r.pixels.y * 0.5f, 0.01f);
    EXPECT_NEAR(mid.z - mid.x, mid.w - mid.y, 0.01f);
  }
}

TEST(UiLayout, PixelsAndCanvasPointsConvertBothWays) {
  const CanvasMapping m = MapCanvas(1920, 1080, 1.0f);
  EXPECT_EQ(m.ToPixels({0, 0}), glm::vec2(0, 1080));  // canvas origin bottom-left, pixels top-left
  EXPECT_EQ(m.ToPixels({1280, 720}), glm::vec2(1920, 0));
  // At 1.5 pixels per unit (300, 200) becomes pixel (450, 780), since y is 1080 - 300, and must
  // come back unchanged.
  EXPECT_EQ(m.ToCanvas(m.ToPixels({300, 200})), glm::vec2(300, 200));
}

TEST(UiLayout, DrawingOrderFollowsTheHierarchyAndSkipsWhatIsOff) {
  mt::test::EngineFixture fx;
  fx.Load([&](engine::Scene& s) {
    auto& panel = Rect(s, "panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 400});
    panel.order = 1;
    // Siblings are created out of order on purpose: their order values, not the order of creation,
    // must decide the result.
    Rect(s, "late sibling", {0, 0}, {0, 0}, {10, 10}, &panel.transform()).order = 5;
    Rect(s, "early sibling", {0, 0}, {0, 0}, {10, 10}, &panel.transform()).order = -1;
    auto& button = Rect(s, "greyed button", {0, 0}, {0, 0}, {10, 10}, &panel.transform());
    button.gameObject().AddComponent<engine::Button>().interactable = false;
    Rect(s, "label in button", {0, 0}, {0, 0}, {10, 10}, &button.transform()).gameObject().AddComponent<engine::Text>();
    Rect(s, "background", {0.5f, 0.5f}, {0.5f, 0.5f}, {1280, 720});  // a root drawn before the panel
    auto& hidden = Rect(s, "hidden", {0, 0}, {0, 0}, {10, 10});
    hidden.gameObject().SetActive(false);
    // Active itself, but left out because its parent is inactive.
    Rect(s, "under hidden", {0, 0}, {0, 0}, {10, 10}, &hidden.transform());
    s.CreateObject("not ui");
  });
  const auto nodes = CollectUi(fx.scene(), MapCanvas(1280, 720, 1.0f));
  std::vector<std::string> names;
  for (const auto& n : nodes) names.push_back(n.object->name());
  // A parent comes before its children, and a whole subtree is finished before the next sibling
  // starts, so the label follows its button and precedes the late sibling. The indices used below
  // refer to this list.
  EXPECT_EQ(names, (std::vector<std::string>{"background", "panel", "early sibling", "greyed button", "label in button",
                                              "late sibling"}));
  EXPECT_TRUE(nodes[3].greyed);
  EXPECT_TRUE(nodes[4].greyed) << "what a greyed-out button holds is greyed too";
  EXPECT_FALSE(nodes[2].greyed);
  // Greyed and selectable are separate: a button that is not interactable still counts as
  // selectable, while a label does not, even inside a button.
  EXPECT_TRUE(nodes[3].selectable());
  EXPECT_FALSE(nodes[4].selectable());
}

TEST(UiLayout, PanelsSwitchedOffAndOnKeepTheirPlaceAndUiUnderAnyObjectIsFound) {
  mt::test::EngineFixture fx;
  engine::UIRect *first = nullptr, *disabled = nullptr;
  engine::GameObject* holder = nullptr;
  fx.Load([&](engine::Scene& s) {
    holder = &s.CreateObject("truck");  // not UI itself: a place label made later rides on it
    first = &Rect(s, "first", {0, 0}, {0, 0}, {10, 10});
    Rect(s, "second", {0, 0}, {0, 0}, {10, 10});
    disabled = &Rect(s, "switched-off rect", {0, 0}, {0, 0}, {10, 10});
    Rect(s, "under it", {0, 0}, {0, 0}, {10, 10}, &disabled->transform());
    // This switches off the component, not the object: the rect itself drops out of the list, but
    // its child is still collected.
    disabled->setEnabled(false);
    Rect(s, "label on truck", {0, 0}, {0, 0}, {10, 10}, &holder->transform());
    holder->SetActive(false);
  });
  // Collects anew on each call, so every expectation sees the hierarchy as it stands after the
  // latest switch.
  const auto names = [&] {
    std::vector<std::string> out;
    for (const auto& n : CollectUi(fx.scene(), MapCanvas(1280, 720, 1.0f))) out.push_back(n.object->name());
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"first", "second", "under it"}));
  first->gameObject().SetActive(false);
  EXPECT_EQ(names(), (std::vector<std::string>{"second", "under it"}));
  first->gameObject().SetActive(true);
  holder->SetActive(true);
  // The truck was created before the other roots, so its label comes first although the label was
  // made last. The first panel also returns to its old place ahead of the second instead of going
  // to the end.
  EXPECT_EQ(names(), (std::vector<std::string>{"label on truck", "first", "second", "under it"}))
      << "in the order of the objects at the top of each hierarchy";
}

}  // namespace
