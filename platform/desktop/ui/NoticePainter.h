#pragma once
// A notice for the player (see PlayerNotices) drawn over the frame: a dark bar across the top of
// the canvas with the text centred on one line, shrunk to fit rather than wrapped, since a
// right-to-left text arrives in visual order and would read wrongly across lines.
#include <string_view>

#include "platform/desktop/ui/UiLayout.h"

struct ImDrawList;

namespace engine::desktop {

/// Where the bar goes, in canvas units: the full width of the canvas, this high, at its top.
inline constexpr float kNoticeBarHeight = 72.0f;

/// Draws `text` (nothing when it is empty) into `draw` over everything else.
void PaintNotice(ImDrawList& draw, std::string_view text, const CanvasMapping& mapping);

}  // namespace engine::desktop
