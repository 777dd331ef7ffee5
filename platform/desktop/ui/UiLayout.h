#pragma once
// The UI canvas on a window. UI rectangles are laid out in 1280x720 canvas units; the canvas is
// scaled uniformly to fit the window (times the player's UI scale) and stretched along the
// longer side, so anchored corners stay in the window's corners at any aspect ratio. At 16:9
// and UI scale 1 this is exactly UIRect::CanvasRect. A UI scale above 1 enlarges everything only
// as far as the window still holds a canvas of kMinimumCanvas, the room the HUD and the menu
// screens are laid out for.
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Scene;
class GameObject;
class UIRect;
class Image;
class Text;
class Button;
class Toggle;
class Slider;
class InputField;
class TouchDriveButton;
}  // namespace engine

namespace engine::desktop {

/// The smallest canvas the UI is laid out for; no UI scale makes the canvas smaller than this.
inline constexpr glm::vec2 kMinimumCanvas{1024.0f, 600.0f};

struct CanvasMapping {
  glm::vec2 pixels{1280, 720};   // framebuffer size
  glm::vec2 canvas{1280, 720};   // the window in canvas units
  float pixelsPerUnit = 1.0f;

  /// Canvas point (origin bottom-left) to framebuffer pixel (origin top-left), and back.
  glm::vec2 ToPixels(const glm::vec2& canvasPoint) const;
  glm::vec2 ToCanvas(const glm::vec2& pixel) const;
  /// A canvas rectangle (x, y bottom-left, w, h) as pixel corners (min top-left, max bottom-right).
  glm::vec4 PixelBox(const glm::vec4& canvasRect) const;
};

CanvasMapping MapCanvas(int pixelWidth, int pixelHeight, float uiScale);

/// A rectangle laid out on the canvas of `mapping` (x, y of the bottom-left corner, w, h).
glm::vec4 LayoutRect(const UIRect& rect, const CanvasMapping& mapping);

/// One UI object to draw, with its widgets.
struct UiNode {
  GameObject* object = nullptr;
  glm::vec4 rect{0.0f};  // canvas units
  Image* image = nullptr;
  Text* text = nullptr;
  Button* button = nullptr;
  Toggle* toggle = nullptr;
  Slider* slider = nullptr;
  InputField* field = nullptr;
  TouchDriveButton* pedal = nullptr;
  bool greyed = false;  // a button it belongs to is not interactable
  int depth = 0;        // nesting, for the order of drawing and hit tests

  /// Something the player can focus, press or drag.
  bool selectable() const;
};

/// The UI objects active in the scene, in drawing order: parents before children, siblings by
/// UIRect::order. Objects that are off (or under one that is) are left out. Only hierarchies
/// holding a switched-on UIRect (the scene's Registry of them) are walked.
std::vector<UiNode> CollectUi(Scene& scene, const CanvasMapping& mapping);

}  // namespace engine::desktop
