/*
 * Turns the scene's UIRect hierarchies into a flat list of nodes with canvas rectangles, for
 * drawing and hit tests. MapCanvas fixes the canvas size and scale for the window; CollectUi then
 * finds the roots, sorts them and lets Visit descend, handing each child the rectangle, greyed
 * state and depth reached so far. LayoutRect works out a single rectangle the other way, by
 * climbing to its ancestors, and shares PlaceIn with Visit so that both follow one placement rule.
 */
#include "platform/desktop/ui/UiLayout.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/input/TouchDriveButton.h"
#include "platform/ui/Widgets.h"

namespace engine::desktop {
namespace {

// The rule of UIRect::CanvasRect: the anchor point in the parent, plus the offset, less the pivot.
glm::vec4 PlaceIn(const UIRect& rect, const glm::vec4& parent) {
  if (rect.stretch) return parent;
  // In a 1280x720 parent at the origin, a 200x100 rect with anchor and pivot (1, 1) and offset
  // (-20, -20) gets its corner at (1060, 600), 20 units in from the top right.
  const glm::vec2 anchorPoint = glm::vec2(parent) + rect.anchor * glm::vec2(parent.z, parent.w);
  const glm::vec2 corner = anchorPoint + rect.offset - rect.pivot * rect.size;
  return {corner, rect.size};
}

int OrderOf(const Transform* t) {
  const UIRect* r = t->gameObject().GetComponent<UIRect>();
  return r ? r->order : 0;
}

void SortByOrder(std::vector<Transform*>& transforms) {
  // The sort must be stable: siblings of equal order keep the order they came in, so their drawing
  // order does not change from one frame to the next.
  std::stable_sort(transforms.begin(), transforms.end(),
                   [](const Transform* a, const Transform* b) { return OrderOf(a) < OrderOf(b); });
}

void Visit(Transform& t, glm::vec4 parentRect, bool greyed, int depth, std::vector<UiNode>& out) {
  GameObject& object = t.gameObject();
  if (object.destroyed() || !object.activeSelf()) return;
  // An object without an enabled UIRect adds no node, yet its children are still visited and are
  // placed in the nearest rectangle above it.
  if (const UIRect* rect = object.GetComponent<UIRect>(); rect && rect->enabled()) {
    UiNode node;
    node.object = &object;
    node.rect = parentRect = PlaceIn(*rect, parentRect);
    const auto on = [](auto* c) { return c && c->enabled() ? c : nullptr; };
    node.image = on(object.GetComponent<Image>());
    node.text = on(object.GetComponent<Text>());
    node.button = on(object.GetComponent<Button>());
    node.toggle = on(object.GetComponent<Toggle>());
    node.slider = on(object.GetComponent<Slider>());
    node.field = on(object.GetComponent<InputField>());
    node.pedal = on(object.GetComponent<TouchDriveButton>());
    greyed = greyed || (node.button && !node.button->interactable) || (node.toggle && !node.toggle->interactable) ||
             (node.slider && !node.slider->interactable) || (node.field && !node.field->interactable);
    node.greyed = greyed;
    node.depth = depth++;
    out.push_back(node);
  }
  std::vector<Transform*> children = t.children();
  SortByOrder(children);
  for (Transform* child : children) Visit(*child, parentRect, greyed, depth, out);
}

// The tops of the hierarchies that hold switched-on UI, in creation order: only those are walked.
std::vector<Transform*> UiRoots(const Scene& scene) {
  std::vector<Transform*> roots;
  for (UIRect* rect : Registry<UIRect>::In(scene)) {
    Transform* top = &rect->transform();
    while (top->parent()) top = top->parent();
    roots.push_back(top);
  }
  // Rects of one hierarchy yield the same top; sorting puts these duplicates side by side, which
  // std::unique needs, or a hierarchy would be visited more than once.
  std::sort(roots.begin(), roots.end(), [](const Transform* a, const Transform* b) {
    return a->gameObject().creationOrder() < b->gameObject().creationOrder();
  });
  roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
  return roots;
}

}  // namespace

glm::vec2 CanvasMapping::ToPixels(const glm::vec2& p) const {
  return {p.x * pixelsPerUnit, pixels.y - p.y * pixelsPerUnit};
}

glm::vec2 CanvasMapping::ToCanvas(const glm::vec2& px) const {
  return {px.x / pixelsPerUnit, (pixels.y - px.y) / pixelsPerUnit};
}

glm::vec4 CanvasMapping::PixelBox(const glm::vec4& r) const {
  const glm::vec2 topLeft = ToPixels({r.x, r.y + r.w}), bottomRight = ToPixels({r.x + r.z, r.y});
  return {topLeft, bottomRight};
}

CanvasMapping MapCanvas(int pixelWidth, int pixelHeight, float uiScale) {
  CanvasMapping m;
  m.pixels = glm::vec2(std::max(pixelWidth, 1), std::max(pixelHeight, 1));
  const float fit = std::min(m.pixels.x / kReferenceCanvas.x, m.pixels.y / kReferenceCanvas.y);
  // Enlarging stops where the canvas would get too small to hold the layout side by side.
  const float largest = std::max(fit, std::min(m.pixels.x / kMinimumCanvas.x, m.pixels.y / kMinimumCanvas.y));
  // With a 1280x720 window and UI scale 2, fit is 1 and largest is min(1.25, 1.2) = 1.2, so the
  // scale stops at 1.2 and the canvas is about 1067x600. The floor of 1e-3 keeps the division
  // below finite.
  m.pixelsPerUnit = std::max(std::min(fit * std::clamp(uiScale, 0.25f, 4.0f), largest), 1e-3f);
  m.canvas = m.pixels / m.pixelsPerUnit;
  return m;
}

glm::vec4 LayoutRect(const UIRect& rect, const CanvasMapping& mapping) {
  for (Transform* t = rect.transform().parent(); t; t = t->parent())
    if (const UIRect* p = t->gameObject().GetComponent<UIRect>()) return PlaceIn(rect, LayoutRect(*p, mapping));
  return PlaceIn(rect, glm::vec4(0, 0, mapping.canvas));
}

bool UiNode::selectable() const { return button || toggle || slider || field; }

std::vector<UiNode> CollectUi(Scene& scene, const CanvasMapping& mapping) {
  std::vector<Transform*> roots = UiRoots(scene);
  SortByOrder(roots);
  std::vector<UiNode> nodes;
  for (Transform* root : roots) Visit(*root, glm::vec4(0, 0, mapping.canvas), false, 0, nodes);
  return nodes;
}

}  // namespace engine::desktop
