#pragma once
// How the player works the UI: the mouse and fingers press what is under them (buttons and
// toggles on release, sliders by dragging, on-screen pedals while held); the arrows or the pad
// move a focus among the visible, interactable widgets and Enter / A presses the focused one;
// a text field takes typed text while it is being edited. A finger (not the mouse) switches
// the vehicle package to the on-screen control type. Tab (Shift+Tab back) and the pad's
// shoulders step the focus through every widget in reading order, so each is reachable.
// Widgets on inactive objects are not in the node list, so they get nothing; nor do those under a
// screen that covers the whole window (pause menu, result screen).
#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/desktop/input/FrameEvents.h"
#include "platform/desktop/ui/UiLayout.h"
#include "platform/desktop/ui/UiPainter.h"

namespace engine {
class InputState;
}

namespace engine::desktop {

class UiNavigator {
 public:
  /// One frame. `menusLive` is false while a truck is driven: the menu actions then belong to the
  /// driving and only pointers work the UI.
  void Update(const std::vector<UiNode>& nodes, const CanvasMapping& mapping, const FrameEvents& events,
              const InputState& input, bool menusLive, float seconds);
  /// Lets go of held pedals and pending presses (the window lost focus).
  void ReleaseAll();

  UiHighlight highlight() const;
  bool editingText() const { return editing_.get() != nullptr; }
  GameObject* focused() const { return focused_.get(); }

 private:
  enum Direction { kUp, kDown, kLeft, kRight, kDirections };
  struct Grab {
    std::int64_t pointer;
    Ref<GameObject> object;
  };

  void OnPointer(const PointerEvent& e, const std::vector<UiNode>& nodes, const CanvasMapping& mapping);
  void Navigate(const std::vector<UiNode>& nodes, const InputState& input, float seconds);
  void Move(const std::vector<UiNode>& nodes, Direction direction);
  /// The focus `by` widgets on in reading order, round the end (-1: back).
  void Step(const std::vector<UiNode>& nodes, int by);
  void Activate(const UiNode& node);
  void StopEditing();
  void Hold(const UiNode* pedal, Grab& grab);

  Ref<GameObject> focused_, hovered_, editing_;
  std::vector<Grab> presses_;  // buttons and toggles: pressed when released over the same one
  std::vector<Grab> drags_;    // sliders
  std::vector<Grab> holds_;    // pedals
  float repeatIn_[kDirections] = {};
  float caretClock_ = 0.0f;
  bool menusLive_ = true;
};

/// The topmost node under a canvas point that `wants`; nullptr when none is.
const UiNode* NodeAt(const std::vector<UiNode>& nodes, glm::vec2 canvasPoint, bool (*wants)(const UiNode&));

}  // namespace engine::desktop
