#pragma once
// What the HUD files' buttons, toggles and sliders call, read from the file and resolved by the
// scene's HudCalls.
#include <functional>
#include <vector>

#include "content/common/JsonData.h"
#include "content/hud/HudCalls.h"
#include "platform/ui/Widgets.h"

namespace mt::content {

/// A button's click: one handler for all its calls, and what each call is.
struct ButtonWiring {
  std::function<void()> click;
  std::vector<engine::ButtonCall> calls;
};

/// The calls of a button's "onClick" (a routine name, or {"call": name, "arg": value}, or a
/// list of those). Unknown routines are a ContentError naming file and key.
ButtonWiring ButtonAction(const JsonNode& action, const HudCalls& calls);
/// A toggle's "onChange": a routine without an argument, which reads the toggle itself.
std::function<void(bool)> ToggleAction(const JsonNode& action, const HudCalls& calls);
/// A slider's "onChange": a volume routine that takes the slider's value.
std::function<void(float)> SliderAction(const JsonNode& action, const HudCalls& calls);

}  // namespace mt::content
