#pragma once
// Turns the UI nodes into Dear ImGui draw lists: images (sprite or plain colour, with their
// fill), text, and the looks of the interactive widgets (focus ring, hover, pressed, greyed-out
// buttons, toggle boxes, slider bars, text fields with their caret).
#include <vector>

#include <glm/glm.hpp>

#include "platform/desktop/ui/UiLayout.h"

struct ImDrawList;

namespace engine::desktop {

class GpuCache;

/// What the pointer and the focus are doing to the UI this frame.
struct UiHighlight {
  const GameObject* focused = nullptr;
  const GameObject* hovered = nullptr;
  const GameObject* pressed = nullptr;
  const GameObject* editing = nullptr;  // the text field taking typed text
  bool caretVisible = true;
};

void PaintUi(ImDrawList& draw, const std::vector<UiNode>& nodes, const CanvasMapping& mapping,
             const UiHighlight& highlight, GpuCache& cache);

}  // namespace engine::desktop
